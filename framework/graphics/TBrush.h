#pragma once

#include "framework/graphics/Colors.h"
#include "framework/graphics/TGraphicsObject.h"
#include "platform/ApiTypes.h"

namespace fundara::framework {

enum TBrushStyle { bsSolid, bsClear };

// The fill of shapes and backgrounds: a colour, or nothing at all (bsClear).
class TBrush : public TGraphicsObject {
    FUNDARA_CLASS()
public:
    TBrush() = default;
    ~TBrush() override;
    TBrush(const TBrush&) = delete;
    TBrush& operator=(const TBrush&) = delete;

    TColor Color() const { return color_; }
    // Choosing a colour makes a clear brush solid again.
    void SetColor(TColor Value);
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle Value);

    platform::HBRUSH Handle();
    void Assign(const TPersistent& Source) override;

protected:
    void ReleaseHandle() override;

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
    platform::HBRUSH handle_ = nullptr;
};

} // namespace fundara::framework
