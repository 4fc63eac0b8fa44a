#pragma once

#include "skin/TsuiSkinRes.h"

namespace fundara::skin {

// Tab control pictures in the four orientations a tab row can have: as stored, a quarter turn
// counter-clockwise, a half turn and a quarter turn clockwise (indices 0 to 3).
class TsuiSkinTabRes : public TsuiSkinRes {
public:
    using Orientations = std::array<OwnedBitmap, 4>;

    void Refresh() override;

    const platform::Bitmap* LineImages(int orientation) const { return At(lineImages_, orientation + 1); }
    const platform::Bitmap* FirstTabImages(int orientation) const {
        return At(firstTabImages_, orientation + 1);
    }
    const platform::Bitmap* SecondTabImages(int orientation) const {
        return At(secondTabImages_, orientation + 1);
    }

private:
    static void FillOrientations(Orientations& images, OwnedBitmap upright);

    Orientations lineImages_;
    Orientations secondTabImages_;
    Orientations firstTabImages_;
};

} // namespace fundara::skin
