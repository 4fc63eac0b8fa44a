#pragma once

#include "framework/controls/TGraphicControl.h"
#include "framework/graphics/TPicture.h"

namespace fundara::framework {

// Shows a picture: at its top-left, centred in the control, or stretched to fill it.
class TImage : public TGraphicControl {
    FUNDARA_CLASS()
public:
    explicit TImage(TComponent* AOwner);

    TPicture* Picture() { return &picture_; }
    bool Center() const { return center_; }
    void SetCenter(bool Value);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool Value);
    bool Transparent() const { return picture_.Bitmap()->Transparent(); }
    void SetTransparent(bool Value);
    // Where the picture lands inside the control.
    platform::RECT DestinationRect();

protected:
    void Paint() override;

private:
    TPicture picture_;
    bool center_ = false;
    bool stretch_ = false;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// A rectangle or ellipse outlined with its pen and filled with its brush.
class TShape : public TGraphicControl {
    FUNDARA_CLASS()
public:
    explicit TShape(TComponent* AOwner);

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType Value);
    TBrush* Brush() { return &brush_; }
    TPen* Pen() { return &pen_; }

protected:
    void Paint() override;

private:
    TShapeType shape_ = stRectangle;
    TBrush brush_;
    TPen pen_;
};

} // namespace fundara::framework
