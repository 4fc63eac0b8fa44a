#pragma once

#include "platform/ApiTypes.h"
#include "platform/HandleTable.h"

#include <memory>

namespace fundara::platform {

enum class GdiKind { Brush, Pen, Bitmap, Font, Region, DeviceContext, Icon, ImageList };

// Every object a GDI handle can name. All kinds share one table, so a handle of one kind passed
// where another is expected resolves to nothing instead of to an unrelated object.
class GdiObject {
public:
    explicit GdiObject(GdiKind kind) : kind_(kind) {}
    virtual ~GdiObject() = default;
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    GdiKind Kind() const { return kind_; }
    bool Stock() const { return stock_; }
    void MarkStock() { stock_ = true; }
    // How many device contexts have it selected; a selected object is not deleted.
    int SelectedCount() const { return selectedCount_; }
    void AddSelection() { ++selectedCount_; }
    void RemoveSelection() { --selectedCount_; }

private:
    GdiKind kind_;
    bool stock_ = false;
    int selectedCount_ = 0;
};

HandleTable<GdiObject>& GdiObjects();

HGDIOBJ AddGdiObject(std::unique_ptr<GdiObject> object);
GdiObject* FindGdiObject(HGDIOBJ handle);

// Resolves a handle to the object type that a kind stands for, or nullptr when the handle is
// stale, null or of another kind.
template <typename Object>
Object* FindGdi(const void* handle) {
    GdiObject* object = FindGdiObject(const_cast<void*>(handle));
    return object && object->Kind() == Object::kKind ? static_cast<Object*>(object) : nullptr;
}

template <typename Handle>
Handle HandleCast(HGDIOBJ handle) {
    return static_cast<Handle>(handle);
}

BOOL DeleteObject(HGDIOBJ object);

constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_GUI_FONT = 17;

HGDIOBJ GetStockObject(int which);

} // namespace fundara::platform
