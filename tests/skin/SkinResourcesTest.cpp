/*
 * Builds skins from numbered bitmaps, loads each one through a TsuiSkinReader, and checks what the
 * scroll, progress bar and tab resources derive from it. Each resource is bound to the reader with
 * SetReader before it is queried. Refresh rebuilds it after a later Load. The expected pieces are
 * cut with CopyRect and turned with RotateBitmap, independently of the resource classes.
 */
#include "SkinTestSkins.h"
#include "skin/TsuiSkinProgressBarRes.h"
#include "skin/TsuiSkinScrollBtnRes.h"
#include "skin/TsuiSkinTabRes.h"

#include <gtest/gtest.h>

namespace fundara::skin {
namespace {

using platform::Bitmap;
using platform::Turn;
using test::Numbered;

// RotateBitmap turns in place, so it works on a copy.
Bitmap TurnedCopy(const Bitmap& bitmap, Turn turn) {
    Bitmap turned = bitmap;
    platform::RotateBitmap(turned, turn);
    return turned;
}

// Pixels only: resources are 24-bit copies, whatever the source's transparency.
void ExpectPixels(const Bitmap* actual, const Bitmap& expected) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(*actual, expected);
}

class SkinResources : public testing::Test {
protected:
    // Writes the set as a skin in the scratch folder and loads it with an empty password.
    void Load(const test::RecordSet& set) { reader.Load(test::WriteSkin(folder, set), ""); }

    test::ScratchFolder folder;
    TsuiSkinReader reader;
};

TEST_F(SkinResources, ScrollButtonsAreThirdsOfTheButtonStrips) {
    test::RecordSet set;
    test::AddBitmap(set, "SKIN2_SCROLLBARUPBUTTON", Numbered(47, 5));
    test::AddBitmap(set, "SKIN2_SCROLLBARDOWNBUTTON", Numbered(30, 4));
    Load(set);
    TsuiSkinScrollBtnRes res;
    res.SetReader(&reader);
    for (int k = 1; k <= 6; ++k) {
        // The up strip 47 wide is cut into three buttons 15 wide, leaving 2 columns unused; the
        // down strip 30 wide gives three of 10. k 1 to 3 are up buttons and 4 to 6 are down
        // buttons.
        const Bitmap expected = k <= 3 ? platform::CopyRect(Numbered(47, 5), 15 * (k - 1), 0, 15, 5)
                                       : platform::CopyRect(Numbered(30, 4), 10 * (k - 4), 0, 10, 4);
        ExpectPixels(res.VertButtons(k), expected);
        ExpectPixels(res.HorzButtons(k), TurnedCopy(expected, Turn::QuarterCounterClockwise));
    }
    // Without SKIN2_SCROLLBAR the thumb piece exists but is empty.
    EXPECT_TRUE(res.VertThumb(1)->Empty()) << "no scroll bar, no thumb";
}

TEST_F(SkinResources, TheThumbSplitsIntoCapsFillsAndMiddle) {
    struct Case {
        int height;
        int rows[5][2]; // first row and row count of each piece; count 1 at row -1 is a blank row
    };
    // For height 20 the pieces are 3 + 4 + 6 + 4 + 3 = 20 rows. For 8, the two caps take 6 rows
    // and the other three pieces become blank 7-by-1 bitmaps.
    const Case cases[] = {{15, {{0, 3}, {3, 3}, {6, 3}, {9, 3}, {12, 3}}},
                          {20, {{0, 3}, {3, 4}, {7, 6}, {13, 4}, {17, 3}}},
                          {8, {{0, 3}, {-1, 1}, {-1, 1}, {-1, 1}, {5, 3}}}};
    for (const Case& c : cases) {
        test::RecordSet set;
        test::AddBitmap(set, "SKIN2_SCROLLBAR", Numbered(7, c.height));
        Load(set);
        TsuiSkinScrollBtnRes res;
        res.SetReader(&reader);
        for (int k = 1; k <= 5; ++k) {
            const auto [first, count] = std::pair(c.rows[k - 1][0], c.rows[k - 1][1]);
            const Bitmap expected = first < 0 ? Bitmap(7, 1, platform::PixelFormat::Bits24)
                                              : platform::CopyRect(Numbered(7, c.height), 0, first, 7, count);
            ExpectPixels(res.VertThumb(k), expected);
            ExpectPixels(res.HorzThumb(k), TurnedCopy(expected, Turn::QuarterCounterClockwise));
        }
        // The thumb width is the strip's width, 7, whatever its height.
        EXPECT_EQ(res.ThumbWidth(), 7) << c.height;
    }
}

TEST_F(SkinResources, ScrollPiecesTakeTheScrollBarColourForTheTransparentOne) {
    test::RecordSet set;
    set.Integer("SKIN2_TRANSCOLOR", 0x010000).Integer("SKIN2_SCROLLBARCOLOR", 0x00AA00);
    test::AddBitmap(set, "SKIN2_SCROLLBAR", Numbered(3, 9)); // pixel (1, 0) is 0x000001: colour 0x010000
    test::AddBitmap(set, "SKIN2_SCROLLBARUPBUTTON", Numbered(6, 2));
    Load(set);
    TsuiSkinScrollBtnRes res;
    res.SetReader(&reader);
    // The transparent pixel (1, 0) takes the scroll bar colour, while its neighbour (2, 0) keeps
    // its own.
    EXPECT_EQ(res.VertThumb(1)->ColorAt(1, 0), 0x00AA00u);
    EXPECT_EQ(res.VertThumb(1)->ColorAt(2, 0), platform::ColorFromPixel(2));
    EXPECT_EQ(res.VertButtons(1)->ColorAt(1, 0), 0x00AA00u);
    // A quarter turn counter-clockwise moves (1, 0) of a 3-wide bitmap to (0, 3 - 1 - 1) = (0, 1).
    EXPECT_EQ(res.HorzThumb(1)->ColorAt(0, 1), 0x00AA00u);
}

TEST_F(SkinResources, WithoutAScrollBarNothingIsRecolouredAndTheThumbWidthStays) {
    test::RecordSet withBar, withoutBar;
    test::AddBitmap(withBar, "SKIN2_SCROLLBAR", Numbered(9, 9));
    withoutBar.Integer("SKIN2_TRANSCOLOR", 0x010000).Integer("SKIN2_SCROLLBARCOLOR", 0x00AA00);
    test::AddBitmap(withoutBar, "SKIN2_SCROLLBARUPBUTTON", Numbered(6, 2));
    TsuiSkinScrollBtnRes res;
    Load(withBar);
    res.SetReader(&reader);
    // The second skin has the colours but no scroll bar. After Refresh, the thumb width stays at 9
    // from the first skin and the button keeps its own pixel.
    Load(withoutBar);
    res.Refresh();
    EXPECT_EQ(res.ThumbWidth(), 9);
    EXPECT_EQ(res.VertButtons(1)->ColorAt(1, 0), platform::ColorFromPixel(1));
}

TEST_F(SkinResources, ProgressBarPartsAreCopiesUprightAndTurned) {
    test::RecordSet set;
    test::AddBitmap(set, "SKIN2_PROGRESSBAR1", Numbered(4, 6));
    test::AddBitmap(set, "SKIN2_PROGRESSBAR4", Numbered(5, 6));
    Load(set);
    TsuiSkinProgressBarRes res;
    res.SetReader(&reader);
    ExpectPixels(res.HorzParts(1), Numbered(4, 6));
    ExpectPixels(res.VertParts(1), TurnedCopy(Numbered(4, 6), Turn::QuarterCounterClockwise));
    EXPECT_TRUE(res.HorzParts(2)->Empty() && res.VertParts(3)->Empty());
    // The first width comes from part 1 (4) and the last from part 4 (5); parts 2 and 3 are
    // missing and empty.
    EXPECT_EQ(res.FirstPartWidth(), 4);
    EXPECT_EQ(res.LastPartWidth(), 5);
}

TEST_F(SkinResources, TabImagesComeInFourOrientations) {
    test::RecordSet set;
    test::AddBitmap(set, "SKIN2_TABCONTROL", Numbered(10, 4));
    test::AddBitmap(set, "SKIN2_TABCONTROLLINE", Numbered(3, 2));
    Load(set);
    TsuiSkinTabRes res;
    res.SetReader(&reader);
    // The 10-wide tab strip splits into two tabs 5 wide; the line image is used whole.
    const Bitmap upright[] = {Numbered(3, 2), platform::CopyRect(Numbered(10, 4), 0, 0, 5, 4),
                              platform::CopyRect(Numbered(10, 4), 5, 0, 5, 4)};
    const Turn turns[] = {Turn::QuarterCounterClockwise, Turn::Half, Turn::QuarterClockwise};
    ExpectPixels(res.LineImages(0), upright[0]);
    ExpectPixels(res.FirstTabImages(0), upright[1]);
    ExpectPixels(res.SecondTabImages(0), upright[2]);
    // Orientations 1 to 3 are quarter counter-clockwise, half and quarter clockwise.
    for (int o = 1; o <= 3; ++o) {
        ExpectPixels(res.LineImages(o), TurnedCopy(upright[0], turns[o - 1]));
        ExpectPixels(res.FirstTabImages(o), TurnedCopy(upright[1], turns[o - 1]));
        ExpectPixels(res.SecondTabImages(o), TurnedCopy(upright[2], turns[o - 1]));
    }
}

TEST_F(SkinResources, BeforeALoadScrollAndProgressHoldNothingAndTabsHoldEmptyImages) {
    TsuiSkinScrollBtnRes scroll;
    TsuiSkinProgressBarRes progress;
    TsuiSkinTabRes tabs, unread;
    scroll.SetReader(&reader);
    progress.SetReader(&reader);
    tabs.SetReader(&reader);
    // With no reader, the tab resource returns null instead of empty images.
    unread.SetReader(nullptr);
    EXPECT_EQ(scroll.VertButtons(1), nullptr);
    EXPECT_EQ(scroll.HorzThumb(5), nullptr);
    EXPECT_EQ(progress.HorzParts(4), nullptr);
    ASSERT_NE(tabs.LineImages(3), nullptr);
    EXPECT_TRUE(tabs.LineImages(3)->Empty() && tabs.FirstTabImages(0)->Empty());
    EXPECT_EQ(unread.SecondTabImages(2), nullptr);
}

} // namespace
} // namespace fundara::skin
