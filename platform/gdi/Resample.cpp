/*
 * Scales and mirrors whole bitmaps. Nearest sampling maps each new pixel's centre back to one
 * source pixel. Box sampling builds, for each axis, lists of source pixels with integer overlap
 * weights. It then runs a horizontal pass into unrounded per-channel sums, follows with a vertical
 * pass, and divides by the product of both weight totals only at the end. Box sampling averages
 * only the low three bytes of each pixel, so its results have a zero top byte.
 */
#include "platform/gdi/Resample.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace fundara::platform {

namespace {

struct Tap {
    int index;
    int64_t weight;
};

// In units of 1/to of a source pixel, new pixel i covers [i * from, (i + 1) * from) and source
// pixel k covers [k * to, (k + 1) * to); a tap's weight is their overlap, and each new pixel's
// weights add up to `from`.
std::vector<std::vector<Tap>> boxTaps(int from, int to) {
    // Example from 3 to 2: new pixel 0 gets taps {0, 2} and {1, 1}, new pixel 1 gets {1, 1} and
    // {2, 2}; each list's weights add up to 3.
    std::vector<std::vector<Tap>> taps(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        const int64_t low = int64_t(i) * from, high = int64_t(i + 1) * from;
        // Starts at the source pixel holding low and stops before the first one that begins at or
        // past high.
        for (int64_t k = low / to; k * to < high; ++k) {
            const int64_t overlap = std::min(high, (k + 1) * to) - std::max(low, k * to);
            if (overlap > 0)
                taps[size_t(i)].push_back({int(k), overlap});
        }
    }
    return taps;
}

using Sums = std::array<int64_t, 3>;

// Weights the three low bytes separately; the top byte is never read.
void accumulate(Sums& sums, Pixel pixel, int64_t weight) {
    sums[0] += int64_t(pixel & 0xFF) * weight;
    sums[1] += int64_t((pixel >> 8) & 0xFF) * weight;
    sums[2] += int64_t((pixel >> 16) & 0xFF) * weight;
}

Pixel roundedPixel(const Sums& sums, int64_t total) {
    Pixel pixel = 0;
    for (int channel = 0; channel < 3; ++channel)
        pixel |= Pixel((sums[size_t(channel)] * 2 + total) / (total * 2)) << (8 * channel);
    return pixel;
}

} // namespace

Bitmap ResampleNearest(const Bitmap& source, int width, int height) {
    Bitmap result(width, height, source.Format());
    for (int y = 0; y < height; ++y) {
        // Maps the new pixel's centre back to a source row: source height 3 and height 2 give rows
        // 0 and 2 (3/4 and 9/4 rounded down).
        const int sy = int((int64_t(2 * y + 1) * source.Height()) / (2 * int64_t(height)));
        for (int x = 0; x < width; ++x)
            result.Set(x, y, source.At(int((int64_t(2 * x + 1) * source.Width()) / (2 * int64_t(width))), sy));
    }
    return result;
}

Bitmap ResampleBox(const Bitmap& source, int width, int height) {
    const auto columns = boxTaps(source.Width(), width);
    const auto rows = boxTaps(source.Height(), height);
    // Horizontal pass first, kept unrounded so that the result is rounded only once.
    std::vector<Sums> across(size_t(width) * size_t(source.Height()), Sums{});
    for (int sy = 0; sy < source.Height(); ++sy)
        for (int x = 0; x < width; ++x)
            for (const Tap& tap : columns[size_t(x)])
                accumulate(across[size_t(sy) * size_t(width) + size_t(x)], source.At(tap.index, sy), tap.weight);
    Bitmap result(width, height, source.Format());
    // Horizontal weights add up to the source width and vertical ones to the source height, so
    // their product is the full divisor.
    const int64_t total = int64_t(source.Width()) * source.Height();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Sums sums{};
            for (const Tap& tap : rows[size_t(y)])
                for (int channel = 0; channel < 3; ++channel)
                    sums[size_t(channel)] +=
                        across[size_t(tap.index) * size_t(width) + size_t(x)][size_t(channel)] * tap.weight;
            result.Set(x, y, roundedPixel(sums, total));
        }
    return result;
}

void FlipBitmap(Bitmap& bitmap, bool horizontally, bool vertically) {
    if (horizontally)
        for (int y = 0; y < bitmap.Height(); ++y)
            std::reverse(bitmap.Row(y), bitmap.Row(y) + bitmap.Width());
    if (vertically)
        for (int y = 0; y < bitmap.Height() / 2; ++y)
            std::swap_ranges(bitmap.Row(y), bitmap.Row(y) + bitmap.Width(), bitmap.Row(bitmap.Height() - 1 - y));
}

} // namespace fundara::platform
