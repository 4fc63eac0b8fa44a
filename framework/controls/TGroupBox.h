#pragma once

#include "framework/controls/TGraphicControl.h"

namespace fundara::framework {

// A captioned etched frame around a group of controls; its caption sits on the frame's top line.
class TGroupBox : public TCustomControl {
    FUNDARA_CLASS()
public:
    explicit TGroupBox(TComponent* AOwner);

protected:
    void Paint() override;
};

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A raised or sunk area with optional inner and outer bevels and a centred caption.
class TPanel : public TCustomControl {
    FUNDARA_CLASS()
public:
    explicit TPanel(TComponent* AOwner);

    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut Value);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut Value);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int Value);

protected:
    void Paint() override;

private:
    void PaintBevel(platform::RECT& rect, TBevelCut cut);

    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
};

} // namespace fundara::framework
