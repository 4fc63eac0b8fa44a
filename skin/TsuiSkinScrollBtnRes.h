#pragma once

#include "skin/TsuiSkinRes.h"

namespace fundara::skin {

// Scroll bar buttons (three states each of the up and down button) and the five bands of the
// thumb, upright and turned a quarter counter-clockwise for horizontal scroll bars.
class TsuiSkinScrollBtnRes : public TsuiSkinRes {
public:
    void Refresh() override;

    const platform::Bitmap* HorzButtons(int index) const { return At(horzButtons_, index); }
    const platform::Bitmap* VertButtons(int index) const { return At(vertButtons_, index); }
    const platform::Bitmap* HorzThumb(int index) const { return At(horzThumb_, index); }
    const platform::Bitmap* VertThumb(int index) const { return At(vertThumb_, index); }
    int32_t ThumbWidth() const { return thumbWidth_; }

private:
    void CutButtons();
    void CutThumb(const platform::Bitmap& scrollBar);
    void RecolorAll(platform::COLORREF from, platform::COLORREF to);

    std::array<OwnedBitmap, 6> horzButtons_;
    std::array<OwnedBitmap, 6> vertButtons_;
    std::array<OwnedBitmap, 5> horzThumb_;
    std::array<OwnedBitmap, 5> vertThumb_;
    int32_t thumbWidth_ = 0;
};

} // namespace fundara::skin
