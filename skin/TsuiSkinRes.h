#pragma once

#include "platform/gdi/Bitmap.h"
#include "skin/TsuiSkinReader.h"

#include <array>
#include <cstdlib>
#include <memory>

namespace fundara::skin {

// Bitmaps cut and turned from a skin once per load, so that painters do not have to.
class TsuiSkinRes {
public:
    virtual ~TsuiSkinRes() = default;

    // The reader is lent, not owned; setting it refreshes the bitmaps.
    void SetReader(const TsuiSkinReader* reader) {
        reader_ = reader;
        Refresh();
    }
    const TsuiSkinReader* Reader() const { return reader_; }
    virtual void Refresh() {}

protected:
    using OwnedBitmap = std::unique_ptr<platform::Bitmap>;

    // The bitmap at a 1-based index, or none.
    template <std::size_t N>
    static const platform::Bitmap* At(const std::array<OwnedBitmap, N>& bitmaps, int index) {
        if (index < 1 || std::size_t(index) > N)
            std::abort(); // an index outside the group is the caller's fault
        return bitmaps[std::size_t(index - 1)].get();
    }
    template <std::size_t N> static void Free(std::array<OwnedBitmap, N>& bitmaps) {
        for (auto& bitmap : bitmaps)
            bitmap.reset();
    }
    // A copy of the bitmap, or an empty 24-bit one when there is none.
    static OwnedBitmap CopyOf(const platform::Bitmap* bitmap) {
        return std::make_unique<platform::Bitmap>(
            bitmap ? *bitmap : platform::Bitmap(0, 0, platform::PixelFormat::Bits24));
    }
    static OwnedBitmap Turned(const platform::Bitmap& bitmap, platform::Turn turn) {
        auto turned = std::make_unique<platform::Bitmap>(bitmap);
        platform::RotateBitmap(*turned, turn);
        return turned;
    }
    // The index-th of `count` slices of the source, or an empty bitmap without a source.
    static OwnedBitmap Slice(const platform::Bitmap* source, int count, int index) {
        auto slice = CopyOf(nullptr);
        platform::ExtractFrame(source, *slice, count, index);
        return slice;
    }

private:
    const TsuiSkinReader* reader_ = nullptr;
};

} // namespace fundara::skin
