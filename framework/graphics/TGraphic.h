#pragma once

#include "framework/classes/TPersistent.h"
#include "platform/ApiTypes.h"

namespace fundara::framework {

class TCanvas;

// A picture that can draw itself on a canvas, into a rectangle (stretched when it differs from
// the picture's own size).
class TGraphic : public TPersistent {
    FUNDARA_CLASS()
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Empty() const { return Width() <= 0 || Height() <= 0; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value) { transparent_ = Value; }

    virtual void Draw(TCanvas& canvas, const platform::RECT& rect) = 0;

private:
    bool transparent_ = false;
};

} // namespace fundara::framework
