/*
 * Implements two windowless controls drawn on TGraphicControl's canvas. Change handlers on the
 * image's picture and on the shape's brush and pen call Invalidate, so editing them repaints the
 * control. Each setter also stores its value and invalidates. Paint then reads the current state.
 */
#include "framework/controls/TImage.h"

#include "framework/classes/TClassBuilder.h"

#include <algorithm>

namespace fundara::framework {

using namespace platform;

namespace {

// Names in the order of the TShapeType values.
const TEnumInfo shapeInfo{
    "TShapeType", {"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle"}};

} // namespace

FUNDARA_DEFINE_CLASS(TImage, [] {
    return TClassBuilder<TImage>("TImage", &TGraphicControl::StaticClass())
        .Creatable()
        .Boolean("Center", &TImage::Center, &TImage::SetCenter)
        .Object("Picture", "TPicture", &TImage::Picture)
        .Boolean("Stretch", &TImage::Stretch, &TImage::SetStretch)
        .Boolean("Transparent", &TImage::Transparent, &TImage::SetTransparent)
        .Build();
})

FUNDARA_DEFINE_CLASS(TShape, [] {
    return TClassBuilder<TShape>("TShape", &TGraphicControl::StaticClass())
        .Creatable()
        .Object("Brush", "TBrush", &TShape::Brush)
        .Object("Pen", "TPen", &TShape::Pen)
        .Enumeration("Shape", shapeInfo, &TShape::Shape, &TShape::SetShape)
        .Build();
})

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 105, 105);
    // Loading or editing the picture repaints the image.
    picture_.OnChange = [this](TObject*) { Invalidate(); };
}

void TImage::SetCenter(bool Value) {
    center_ = Value;
    Invalidate();
}

void TImage::SetStretch(bool Value) {
    stretch_ = Value;
    Invalidate();
}

void TImage::SetTransparent(bool Value) {
    // Transparency is stored on the bitmap, not the image, which is why the getter reads it there.
    picture_.Bitmap()->SetTransparent(Value);
    Invalidate();
}

RECT TImage::DestinationRect() {
    const TBitmap& bitmap = *picture_.Bitmap();
    if (stretch_)
        return ClientRect();
    // A 105-wide control with a 45-wide bitmap gives left 30. A bitmap larger than the control
    // gets a negative offset and is clipped evenly on both sides.
    const int left = center_ ? (Width() - bitmap.Width()) / 2 : 0;
    const int top = center_ ? (Height() - bitmap.Height()) / 2 : 0;
    return {left, top, left + bitmap.Width(), top + bitmap.Height()};
}

void TImage::Paint() {
    // An empty bitmap draws nothing. Without Stretch the destination matches the bitmap's size, so
    // it is drawn at 1:1.
    if (!picture_.Bitmap()->Empty())
        Canvas()->StretchDraw(DestinationRect(), *picture_.Bitmap());
}

TShape::TShape(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 65, 65);
    brush_.OnChange = [this](TObject*) { Invalidate(); };
    pen_.OnChange = [this](TObject*) { Invalidate(); };
}

void TShape::SetShape(TShapeType Value) {
    shape_ = Value;
    Invalidate();
}

// Squares and circles take the smaller side, centred.
void TShape::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Pen()->Assign(pen_);
    canvas.Brush()->Assign(brush_);
    // Half the pen width keeps a thick outline inside the bounds: a pen of 4 insets by 2.
    const int inset = pen_.Width() / 2;
    RECT r{inset, inset, Width() - inset, Height() - inset};
    if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
        const int side = std::min(r.Width(), r.Height());
        // In a 65 x 45 rectangle the side is 45 and the square moves right by 10.
        r = {r.left + (r.Width() - side) / 2, r.top + (r.Height() - side) / 2, 0, 0};
        r.right = r.left + side;
        r.bottom = r.top + side;
    }
    // Only stEllipse and stCircle use Ellipse. Every other value draws a Rectangle.
    if (shape_ == stEllipse || shape_ == stCircle)
        canvas.Ellipse(r.left, r.top, r.right, r.bottom);
    else
        canvas.Rectangle(r.left, r.top, r.right, r.bottom);
}

} // namespace fundara::framework
