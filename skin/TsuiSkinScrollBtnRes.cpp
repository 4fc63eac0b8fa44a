#include "skin/TsuiSkinScrollBtnRes.h"

#include <algorithm>

namespace fundara::skin {

namespace {

using platform::Bitmap;

// `count` rows of the source from `first` on, as wide as the source; rows outside it stay black.
std::unique_ptr<Bitmap> Rows(const Bitmap& source, int first, int count) {
    auto band = std::make_unique<Bitmap>(source.Width(), count, platform::PixelFormat::Bits24);
    for (int row = std::max(first, 0); row < std::min(first + count, source.Height()); ++row)
        std::copy(source.Row(row), source.Row(row) + source.Width(), band->Row(row - first));
    return band;
}

} // namespace

void TsuiSkinScrollBtnRes::Refresh() {
    Free(horzButtons_);
    Free(vertButtons_);
    Free(horzThumb_);
    Free(vertThumb_);
    if (!Reader() || !Reader()->Ready())
        return;
    CutButtons();
    const Bitmap* scrollBar = Reader()->GetBitmap(SkinBitmap::ScrollBar);
    if (!scrollBar) {
        // Without a scroll bar the thumb stays empty, nothing is recoloured and ThumbWidth keeps its value.
        for (std::size_t k = 0; k < 5; ++k) {
            vertThumb_[k] = CopyOf(nullptr);
            horzThumb_[k] = CopyOf(nullptr);
        }
        return;
    }
    CutThumb(*scrollBar);
    RecolorAll(platform::COLORREF(Reader()->GetColor(SkinColor::TransColor)),
               platform::COLORREF(Reader()->GetColor(SkinColor::ScrollBarColor)));
    thumbWidth_ = vertThumb_[0]->Width();
}

void TsuiSkinScrollBtnRes::CutButtons() {
    const Bitmap* up = Reader()->GetBitmap(SkinBitmap::ScrollBarUpButton);
    const Bitmap* down = Reader()->GetBitmap(SkinBitmap::ScrollBarDownButton);
    for (int k = 1; k <= 6; ++k) {
        auto& vertical = vertButtons_[std::size_t(k - 1)];
        vertical = k <= 3 ? Slice(up, 3, k) : Slice(down, 3, k - 3);
        horzButtons_[std::size_t(k - 1)] = Turned(*vertical, platform::Turn::QuarterCounterClockwise);
    }
}

// Caps of three rows at both ends; the rest splits into two fills of f rows round a middle piece.
void TsuiSkinScrollBtnRes::CutThumb(const Bitmap& scrollBar) {
    const int height = scrollBar.Height();
    const int fill = (height - 6) / 3;
    vertThumb_[0] = Rows(scrollBar, 0, 3);
    vertThumb_[4] = Rows(scrollBar, height - 3, 3);
    if (fill > 0) {
        vertThumb_[1] = Rows(scrollBar, 3, fill);
        vertThumb_[2] = Rows(scrollBar, 3 + fill, height - 2 * fill - 6);
        vertThumb_[3] = Rows(scrollBar, height - 3 - fill, fill);
    } else {
        for (std::size_t k = 1; k <= 3; ++k)
            vertThumb_[k] = std::make_unique<Bitmap>(scrollBar.Width(), 1, platform::PixelFormat::Bits24);
    }
    for (std::size_t k = 0; k < 5; ++k)
        horzThumb_[k] = Turned(*vertThumb_[k], platform::Turn::QuarterCounterClockwise);
}

void TsuiSkinScrollBtnRes::RecolorAll(platform::COLORREF from, platform::COLORREF to) {
    for (auto* group : {&horzButtons_, &vertButtons_})
        for (auto& bitmap : *group)
            platform::ReplaceColor(*bitmap, from, to);
    for (auto* group : {&horzThumb_, &vertThumb_})
        for (auto& bitmap : *group)
            platform::ReplaceColor(*bitmap, from, to);
}

} // namespace fundara::skin
