/*
 * Each Refresh rebuilds the four progress bar pieces from a ready reader, keeping each piece as
 * stored and turned a quarter counter-clockwise, and records the widths of the first and last
 * pieces. Without a ready reader the pieces are freed to null, and the two widths keep their
 * previous values.
 */
#include "skin/TsuiSkinProgressBarRes.h"

namespace fundara::skin {

void TsuiSkinProgressBarRes::Refresh() {
    Free(horzParts_);
    Free(vertParts_);
    if (!Reader() || !Reader()->Ready())
        return;
    constexpr SkinBitmap parts[] = {SkinBitmap::ProgressBar1, SkinBitmap::ProgressBar2,
                                    SkinBitmap::ProgressBar3, SkinBitmap::ProgressBar4};
    // A missing piece becomes an empty 24-bit bitmap through CopyOf, so turning it and reading its
    // width still work; its width reads as 0.
    for (std::size_t k = 0; k < 4; ++k) {
        horzParts_[k] = CopyOf(Reader()->GetBitmap(parts[k]));
        vertParts_[k] = Turned(*horzParts_[k], platform::Turn::QuarterCounterClockwise);
    }
    firstPartWidth_ = horzParts_[0]->Width();
    lastPartWidth_ = horzParts_[3]->Width();
}

} // namespace fundara::skin
