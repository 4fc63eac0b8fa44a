/*
 * Declares the outline used for lines and shapes: black, width 1 and solid by default, with a
 * cached platform pen handle; copying is disabled, so settings move between pens only through
 * Assign.
 */
#pragma once

#include "framework/graphics/Colors.h"
#include "framework/graphics/TGraphicsObject.h"
#include "platform/ApiTypes.h"

namespace fundara::framework {

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// The outline of shapes and lines: colour, width and dash style.
class TPen : public TGraphicsObject {
    FUNDARA_CLASS()
public:
    TPen() = default;
    ~TPen() override;
    TPen(const TPen&) = delete;
    TPen& operator=(const TPen&) = delete;

    TColor Color() const { return color_; }
    void SetColor(TColor Value);
    int Width() const { return width_; }
    void SetWidth(int Value);
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle Value);

    platform::HPEN Handle();
    void Assign(const TPersistent& Source) override;

protected:
    void ReleaseHandle() override;

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
    // Starts null; ReleaseHandle is the hook through which a property change drops it.
    platform::HPEN handle_ = nullptr;
};

} // namespace fundara::framework
