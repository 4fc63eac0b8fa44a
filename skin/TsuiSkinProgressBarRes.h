#pragma once

#include "skin/TsuiSkinRes.h"

namespace fundara::skin {

// The four progress bar pieces, as stored and turned a quarter counter-clockwise.
class TsuiSkinProgressBarRes : public TsuiSkinRes {
public:
    void Refresh() override;

    const platform::Bitmap* HorzParts(int index) const { return At(horzParts_, index); }
    const platform::Bitmap* VertParts(int index) const { return At(vertParts_, index); }
    int32_t FirstPartWidth() const { return firstPartWidth_; }
    int32_t LastPartWidth() const { return lastPartWidth_; }

private:
    std::array<OwnedBitmap, 4> horzParts_;
    std::array<OwnedBitmap, 4> vertParts_;
    int32_t firstPartWidth_ = 0;
    int32_t lastPartWidth_ = 0;
};

} // namespace fundara::skin
