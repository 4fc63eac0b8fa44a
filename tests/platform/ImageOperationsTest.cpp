/*
 * Checks the in-memory Bitmap operations: cutting a frame out of a horizontal strip, quarter and
 * half turns, colour replacement, and copying a rectangle. The Numbered helper stores each pixel's
 * own coordinates in it, so any moved pixel can be traced back to its source.
 */
#include "platform/gdi/Bitmap.h"

#include <gtest/gtest.h>

namespace fundara::platform {
namespace {

// Every pixel tells where it was: x in the low byte, y in the next one.
Bitmap Numbered(int width, int height) {
    Bitmap bitmap(width, height, PixelFormat::Bits32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.Set(x, y, Pixel(x | (y << 8)));
    return bitmap;
}

TEST(ExtractFrame, TakesTheIndexedSliceFromTheLeft) {
    struct Case {
        int width, count, index, firstColumn, sliceWidth;
    };
    // The slice width is width / count rounded down, and index counts from 1: 100 / 4 = 25, so
    // index 3 starts at (3 - 1) * 25 = 50. 47 / 3 = 15 leaves columns 45 and 46 unused, and 2 / 3
    // = 0 gives an empty slice.
    for (const Case c : {Case{100, 4, 3, 50, 25}, Case{47, 3, 1, 0, 15}, Case{47, 3, 3, 30, 15},
                         Case{10, 1, 1, 0, 10}, Case{2, 3, 2, 0, 0}}) {
        const Bitmap source = Numbered(c.width, 5);
        // The target starts 1 x 1 and is resized to the slice.
        Bitmap target(1, 1);
        ExtractFrame(&source, target, c.count, c.index);
        ASSERT_EQ(target.Width(), c.sliceWidth) << c.width << "/" << c.count;
        ASSERT_EQ(target.Height(), 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < c.sliceWidth; ++x)
                ASSERT_EQ(target.At(x, y), source.At(c.firstColumn + x, y));
    }
}

TEST(ExtractFrame, LeavesTheTargetAloneWithoutASource) {
    Bitmap target(3, 2, PixelFormat::Bits24, 7);
    ExtractFrame(nullptr, target, 3, 1);
    // Without a source the target keeps its size, format and pixels.
    EXPECT_EQ(target, Bitmap(3, 2, PixelFormat::Bits24, 7));
}

TEST(RotateBitmap, MovesEveryPixelWhereTheTurnSendsIt) {
    struct Case {
        Turn turn;
        int width, height;
        // Where the source pixel (x, y) of a 4 x 3 bitmap lands.
        int (*column)(int x, int y);
        int (*row)(int x, int y);
    };
    // Counter-clockwise sends (x, y) to column y, row 3 - x, so (0, 0) lands at (0, 3),
    // bottom-left of the 3 x 4 result; clockwise sends it to (2, 0).
    const Case cases[] = {
        {Turn::QuarterCounterClockwise, 3, 4, [](int, int y) { return y; }, [](int x, int) { return 3 - x; }},
        {Turn::QuarterClockwise, 3, 4, [](int, int y) { return 2 - y; }, [](int x, int) { return x; }},
        {Turn::Half, 4, 3, [](int x, int) { return 3 - x; }, [](int, int y) { return 2 - y; }},
    };
    const Bitmap source = Numbered(4, 3);
    for (const Case& c : cases) {
        Bitmap turned = source;
        // The transparent flag set before turning must survive the turn.
        turned.SetTransparent(true);
        RotateBitmap(turned, c.turn);
        ASSERT_EQ(turned.Width(), c.width);
        ASSERT_EQ(turned.Height(), c.height);
        EXPECT_TRUE(turned.Transparent());
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                ASSERT_EQ(turned.At(c.column(x, y), c.row(x, y)), source.At(x, y)) << int(c.turn);
    }
}

TEST(RotateBitmap, FourQuarterTurnsGiveTheBitmapBack) {
    Bitmap bitmap = Numbered(5, 2);
    for (int i = 0; i < 4; ++i)
        RotateBitmap(bitmap, Turn::QuarterClockwise);
    EXPECT_EQ(bitmap, Numbered(5, 2));
    RotateBitmap(bitmap, Turn::QuarterClockwise);
    // A clockwise quarter turn followed by a counter-clockwise one cancels out.
    RotateBitmap(bitmap, Turn::QuarterCounterClockwise);
    EXPECT_EQ(bitmap, Numbered(5, 2));
}

TEST(ReplaceColor, RepaintsOnlyTheMatchingColourAndMakesA24BitBitmap) {
    Bitmap bitmap(2, 2, PixelFormat::Bits32);
    bitmap.SetColor(0, 0, RGB(255, 0, 255));
    bitmap.Set(1, 0, PixelFromColor(RGB(255, 0, 255)) | 0xFF000000u); // the unused byte does not count
    bitmap.SetColor(0, 1, RGB(255, 0, 254));
    // The top byte 0x80 should disappear in the 24-bit result even though the colour does not
    // match.
    bitmap.Set(1, 1, 0x80123456u);
    ReplaceColor(bitmap, RGB(255, 0, 255), RGB(1, 2, 3));
    // Replacing a colour converts the bitmap to 24 bits.
    EXPECT_EQ(bitmap.Format(), PixelFormat::Bits24);
    EXPECT_EQ(bitmap.ColorAt(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(bitmap.At(1, 0), PixelFromColor(RGB(1, 2, 3)));
    EXPECT_EQ(bitmap.ColorAt(0, 1), RGB(255, 0, 254));
    // A pixel that does not match keeps its colour but loses its top byte.
    EXPECT_EQ(bitmap.At(1, 1), 0x00123456u);
}

TEST(ReplaceColor, AColourBeyondTwentyFourBitsMatchesNothing) {
    Bitmap bitmap(1, 1, PixelFormat::Bits32, 0x00FFFFFF);
    // 0xFFFFFFFF has bits above the 24 colour bits, so not even the all-ones pixel matches.
    ReplaceColor(bitmap, 0xFFFFFFFFu, RGB(1, 2, 3));
    EXPECT_EQ(bitmap.At(0, 0), 0x00FFFFFFu);
}

TEST(CopyRect, CopiesTheRectangle) {
    const Bitmap source = Numbered(6, 6);
    // Left 2, top 3, width 3, height 2, so part (2, 1) is source (4, 4).
    const Bitmap part = CopyRect(source, 2, 3, 3, 2);
    ASSERT_EQ(part.Width(), 3);
    ASSERT_EQ(part.Height(), 2);
    EXPECT_EQ(part.At(0, 0), source.At(2, 3));
    EXPECT_EQ(part.At(2, 1), source.At(4, 4));
}

} // namespace
} // namespace fundara::platform
