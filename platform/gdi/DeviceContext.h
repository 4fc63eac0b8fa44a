#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Region.h"

#include <optional>
#include <vector>

namespace fundara::platform {

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr int R2_BLACK = 1;
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_NOP = 11;
constexpr int R2_COPYPEN = 13;
constexpr int R2_WHITE = 16;

constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

constexpr UINT TA_LEFT = 0;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;

// What SaveDC keeps and RestoreDC brings back.
struct DcState {
    POINT viewportOrigin{};
    HBRUSH brush = nullptr;
    HPEN pen = nullptr;
    HFONT font = nullptr;
    HBITMAP bitmap = nullptr;
    COLORREF textColor = 0x000000;
    COLORREF backgroundColor = 0xFFFFFF;
    int backgroundMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int stretchMode = BLACKONWHITE;
    int polyFillMode = ALTERNATE;
    UINT textAlign = TA_LEFT | TA_TOP;
    POINT position{};
    // In device coordinates, as SelectClipRgn takes it; none means the whole drawable area.
    std::optional<Region> clip;
};

// A device context draws into one bitmap: a memory context into the bitmap selected into it, a
// surface context into a window's top-level surface at the window's origin, limited to the
// window's visible region. Logical coordinates become target pixels by adding the viewport origin
// and the context's origin; every drawing call is clipped to ClipRects().
class DeviceContext : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::DeviceContext;

    DeviceContext();
    DeviceContext(Bitmap& surface, POINT origin, const Region& visible);
    ~DeviceContext() override;

    bool IsMemory() const { return memory_; }
    Bitmap& Target() { return *target_; }
    const Bitmap& Target() const { return *target_; }
    DcState& State() { return state_; }
    const DcState& State() const { return state_; }

    POINT ToTarget(POINT logical) const;
    RECT ToTarget(const RECT& logical) const;
    POINT DeviceToTarget() const { return origin_; }
    // Where drawing lands, in target pixels: the visible area cut by the clip region.
    const std::vector<RECT>& ClipRects() const { return clipRects_; }
    // The drawable area in device coordinates, the starting point of every clip operation.
    Region DeviceArea() const;
    void SetClip(std::optional<Region> deviceClip);

    HGDIOBJ Select(HGDIOBJ object);
    int Save();
    bool Restore(int level);

private:
    HGDIOBJ Exchange(GdiKind kind, HGDIOBJ handle);
    HGDIOBJ SelectBitmap(HGDIOBJ bitmap);
    void Reselect(const DcState& saved);
    void UpdateClipRects();

    bool memory_;
    Bitmap* target_;
    POINT origin_;
    Region visible_;
    DcState state_;
    std::vector<DcState> saved_;
    std::vector<RECT> clipRects_;
};

DeviceContext* FindDC(HDC dc);

HDC CreateCompatibleDC(HDC dc);
// A context drawing into a window's surface: `origin` is where the window's (0, 0) lies on the
// surface and `visible` the window's visible region, both in surface pixels. The surface must
// outlive the context; DeleteDC releases it.
HDC CreateSurfaceDC(Bitmap& surface, POINT origin, const Region& visible);
BOOL DeleteDC(HDC dc);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);

constexpr UINT OBJ_PEN = 1;
constexpr UINT OBJ_BRUSH = 2;
constexpr UINT OBJ_FONT = 6;
constexpr UINT OBJ_BITMAP = 7;
HGDIOBJ GetCurrentObject(HDC dc, UINT type);

int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int level);

} // namespace fundara::platform
