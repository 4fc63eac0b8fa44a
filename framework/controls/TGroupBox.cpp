/*
 * Paints the group box and the panel on TCustomControl's canvas. Each panel bevel setter stores
 * its value and invalidates, so the next Paint redraws outer bevel, inner bevel, fill and caption
 * in that order. The group box draws an etched frame, then its caption over the frame's top line.
 */
#include "framework/controls/TGroupBox.h"

#include "framework/classes/TClassBuilder.h"
#include "platform/Windowing.h"

namespace fundara::framework {

using namespace platform;

namespace {

// Names in the order of the TBevelCut values, shared by BevelInner and BevelOuter.
const TEnumInfo bevelInfo{"TBevelCut", {"bvNone", "bvLowered", "bvRaised", "bvSpace"}};

} // namespace

FUNDARA_DEFINE_CLASS(TGroupBox, [] {
    return TClassBuilder<TGroupBox>("TGroupBox", &TCustomControl::StaticClass()).Creatable().Build();
})

FUNDARA_DEFINE_CLASS(TPanel, [] {
    return TClassBuilder<TPanel>("TPanel", &TCustomControl::StaticClass())
        .Creatable()
        .Enumeration("BevelInner", bevelInfo, &TPanel::BevelInner, &TPanel::SetBevelInner)
        .Enumeration("BevelOuter", bevelInfo, &TPanel::BevelOuter, &TPanel::SetBevelOuter)
        .Integer("BevelWidth", "TBevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth)
        .Build();
})

TGroupBox::TGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBounds(0, 0, 185, 105);
    // The box takes its parent's colour, so the caption's background matches what surrounds it.
    SetParentColor(true);
}

// The frame's top line runs through the middle of the caption's line.
void TGroupBox::Paint() {
    TCanvas& canvas = *Canvas();
    const int textHeight = canvas.TextHeight("0");
    // With a text height of 16 the frame starts at y = 8, halfway down the caption line.
    RECT frame{0, textHeight / 2, Width(), Height()};
    DrawEdge(canvas.Handle(), &frame, EDGE_ETCHED, BF_RECT);
    if (Caption().empty())
        return;
    RECT text{8, 0, 0, 0};
    // With right at 0, DT_CALCRECT only measures: it widens the rectangle from x = 8 to the
    // caption's extent and draws nothing.
    canvas.DrawText(Caption(), text, DT_CALCRECT | DT_SINGLELINE);
    canvas.Brush()->SetColor(Color());
    // Drawing on the brush colour hides the frame line behind the caption.
    canvas.DrawText(Caption(), text, DT_SINGLELINE);
}

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TPanel::SetBevelInner(TBevelCut Value) {
    bevelInner_ = Value;
    Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut Value) {
    bevelOuter_ = Value;
    Invalidate();
}

void TPanel::SetBevelWidth(int Value) {
    bevelWidth_ = Value;
    Invalidate();
}

void TPanel::PaintBevel(RECT& rect, TBevelCut cut) {
    if (cut == bvNone)
        return;
    // Each ring is one pixel wide, so a width of 2 draws two rings and shrinks the rectangle by 2
    // on each side. bvSpace shrinks it without drawing.
    for (int i = 0; i < bevelWidth_; ++i) {
        if (cut != bvSpace)
            DrawEdge(Canvas()->Handle(), &rect, cut == bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
        rect = {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    }
}

void TPanel::Paint() {
    RECT rect = ClientRect();
    PaintBevel(rect, bevelOuter_);
    // The rectangle is passed by reference, so the inner bevel starts where the outer one ended.
    PaintBevel(rect, bevelInner_);
    Canvas()->Brush()->SetColor(Color());
    // Only the area left inside the bevels is filled.
    Canvas()->FillRect(rect);
    if (Caption().empty())
        return;
    // A clear brush draws the caption without repainting the fill behind it.
    Canvas()->Brush()->SetStyle(bsClear);
    Canvas()->DrawText(Caption(), rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace fundara::framework
