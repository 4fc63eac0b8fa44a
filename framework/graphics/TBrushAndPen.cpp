/*
 * Implements TBrush and TPen. Each registers its properties, with colour names from ColorIdents
 * and enumeration names from the tables here. Each setter calls Changed only when the value really
 * changes, which releases the cached platform handle. Handle creates a new handle from the current
 * fields when none is cached. Both destructors release through the same release helper.
 */
#include "framework/classes/TClassBuilder.h"
#include "framework/graphics/TBrush.h"
#include "framework/graphics/TPen.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Pen.h"

namespace fundara::framework {

namespace {

// The names follow the order of TBrushStyle's enumerators.
const TEnumInfo brushStyleInfo{"TBrushStyle", {"bsSolid", "bsClear"}};
const TEnumInfo penStyleInfo{
    "TPenStyle", {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"}};

// Dash-dot patterns are drawn as plain dashes, the nearest the platform offers.
int platformPenStyle(TPenStyle style) {
    // psSolid and psInsideFrame both end at PS_SOLID.
    switch (style) {
    case psDash:
    case psDashDot:
    case psDashDotDot:
        return platform::PS_DASH;
    case psDot:
        return platform::PS_DOT;
    case psClear:
        return platform::PS_NULL;
    case psSolid:
    case psInsideFrame:
        break;
    }
    return platform::PS_SOLID;
}

// Only a non-null handle is deleted, and the handle is nulled afterwards, so a second release does
// nothing.
template <typename Handle> void release(Handle& handle) {
    if (handle)
        platform::DeleteObject(handle);
    handle = nullptr;
}

} // namespace

FUNDARA_DEFINE_CLASS(TBrush, [] {
    return TClassBuilder<TBrush>("TBrush", &TGraphicsObject::StaticClass())
        .Integer("Color", "TColor", &TBrush::Color, &TBrush::SetColor, &ColorIdents())
        .Enumeration("Style", brushStyleInfo, &TBrush::Style, &TBrush::SetStyle)
        .Build();
})

FUNDARA_DEFINE_CLASS(TPen, [] {
    return TClassBuilder<TPen>("TPen", &TGraphicsObject::StaticClass())
        .Integer("Color", "TColor", &TPen::Color, &TPen::SetColor, &ColorIdents())
        .Enumeration("Style", penStyleInfo, &TPen::Style, &TPen::SetStyle)
        .Integer("Width", "Integer", &TPen::Width, &TPen::SetWidth)
        .Build();
})

TBrush::~TBrush() {
    ReleaseHandle();
}

void TBrush::SetColor(TColor Value) {
    // A clear brush given its current colour must still turn solid, so the style is part of the
    // check.
    if (Value == color_ && style_ == bsSolid)
        return;
    color_ = Value;
    style_ = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle Value) {
    if (Value != style_) {
        style_ = Value;
        Changed();
    }
}

platform::HBRUSH TBrush::Handle() {
    if (!handle_) {
        platform::LOGBRUSH logBrush;
        // bsClear maps to BS_NULL, a brush that paints nothing.
        logBrush.lbStyle = style_ == bsClear ? platform::BS_NULL : platform::BS_SOLID;
        logBrush.lbColor = ColorToRGB(color_);
        handle_ = platform::CreateBrushIndirect(&logBrush);
    }
    return handle_;
}

void TBrush::ReleaseHandle() {
    release(handle_);
}

void TBrush::Assign(const TPersistent& Source) {
    const auto* brush = dynamic_cast<const TBrush*>(&Source);
    if (!brush) {
        TPersistent::Assign(Source);
        return;
    }
    color_ = brush->color_;
    style_ = brush->style_;
    // Changed runs even when nothing differed, so the handle is always rebuilt after an Assign.
    Changed();
}

TPen::~TPen() {
    ReleaseHandle();
}

void TPen::SetColor(TColor Value) {
    if (Value != color_) {
        color_ = Value;
        Changed();
    }
}

void TPen::SetWidth(int Value) {
    // A negative width is ignored and the old width stays.
    if (Value != width_ && Value >= 0) {
        width_ = Value;
        Changed();
    }
}

void TPen::SetStyle(TPenStyle Value) {
    if (Value != style_) {
        style_ = Value;
        Changed();
    }
}

platform::HPEN TPen::Handle() {
    // The pen is created lazily, with the style mapped by platformPenStyle and the width in the
    // context's units.
    if (!handle_)
        handle_ = platform::CreatePen(platformPenStyle(style_), width_, ColorToRGB(color_));
    return handle_;
}

void TPen::ReleaseHandle() {
    release(handle_);
}

void TPen::Assign(const TPersistent& Source) {
    const auto* pen = dynamic_cast<const TPen*>(&Source);
    if (!pen) {
        TPersistent::Assign(Source);
        return;
    }
    color_ = pen->color_;
    width_ = pen->width_;
    style_ = pen->style_;
    Changed();
}

} // namespace fundara::framework
