/*
 * Each Refresh builds three groups of tab pictures, each in four orientations: the tab line, and
 * the two halves of the tab control bitmap.
 */
#include "skin/TsuiSkinTabRes.h"

namespace fundara::skin {

void TsuiSkinTabRes::FillOrientations(Orientations& images, OwnedBitmap upright) {
    // The turned copies are made from upright before it is moved into slot 0; moving it first
    // would leave them reading an empty pointer.
    images[1] = Turned(*upright, platform::Turn::QuarterCounterClockwise);
    images[2] = Turned(*upright, platform::Turn::Half);
    images[3] = Turned(*upright, platform::Turn::QuarterClockwise);
    images[0] = std::move(upright);
}

// A reader that is not ready still yields images, empty ones.
void TsuiSkinTabRes::Refresh() {
    Free(lineImages_);
    Free(secondTabImages_);
    Free(firstTabImages_);
    if (!Reader())
        return;
    const platform::Bitmap* tab = Reader()->GetBitmap(SkinBitmap::TabControl);
    FillOrientations(lineImages_, CopyOf(Reader()->GetBitmap(SkinBitmap::TabControlLine)));
    // The tab bitmap is cut into two slices: slice 2 fills the second-tab group and slice 1 fills
    // the first-tab group.
    FillOrientations(secondTabImages_, Slice(tab, 2, 2));
    FillOrientations(firstTabImages_, Slice(tab, 2, 1));
}

} // namespace fundara::skin
