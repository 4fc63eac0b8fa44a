/*
 * Tests the typed skin reader. The fixture counts change notifications and builds a skin with a
 * magenta transparency colour, a grey form colour, an icon position, a button transparency flag, a
 * two-pixel track bar and a one-pixel magenta button. Tests load it from a written archive and
 * check typed lookups and the track bar's recolouring. A missing file empties the reader and still
 * fires the callback. A failing load throws, empties the reader and fires nothing.
 */
#include "skin/TsuiSkinReader.h"

#include "SkinTestSkins.h"
#include "skin/SkinError.h"

#include <gtest/gtest.h>

namespace fundara::skin {
namespace {

using platform::Bitmap;
using platform::PixelFormat;

constexpr int32_t Magenta = 0xFF00FF;
constexpr int32_t Grey = 0xC0C0C0;

class SkinReader : public testing::Test {
protected:
    SkinReader() {
        // Registered before any load, so every change notification is counted.
        reader.SetOnChanged([this] { ++changes; });
        skin.Integer("SKIN2_TRANSCOLOR", Magenta)
            .Integer("SKIN2_FORMCOLOR", Grey)
            .Integer("SKIN2_TITLEBARICONPOSX", 4);
        skin.Add("SKIN2_BUTTONTRANS", Sk2RecordType::Flag, {1});
        // Pixel 0 is the transparency colour and pixel 1 a real colour, so a test can see the
        // magenta pixel turn grey while the other keeps its colour.
        Bitmap trackBar(2, 1, PixelFormat::Bits24, platform::PixelFromColor(Magenta));
        trackBar.SetColor(1, 0, 0x123456);
        test::AddBitmap(skin, "SKIN2_TRACKBAR", trackBar);
        test::AddBitmap(skin, "SKIN2_BUTTON",
                        Bitmap(1, 1, PixelFormat::Bits24, platform::PixelFromColor(Magenta)));
    }

    // The state of a reader with no skin: every lookup falls back to -1, null or false.
    void ExpectEmpty() const {
        EXPECT_FALSE(reader.Ready());
        EXPECT_EQ(reader.FileReader(), nullptr);
        EXPECT_EQ(reader.GetColor(SkinColor::FormColor), -1);
        EXPECT_EQ(reader.GetInteger(SkinInteger::TitleBarIconPosX), -1);
        EXPECT_EQ(reader.GetBitmap(SkinBitmap::Button), nullptr);
        EXPECT_FALSE(reader.GetFlag(SkinFlag::ButtonTrans));
    }

    test::ScratchFolder folder;
    test::RecordSet skin;
    TsuiSkinReader reader;
    int changes = 0;
};

TEST_F(SkinReader, StartsEmpty) {
    ExpectEmpty();
}

TEST_F(SkinReader, LoadsASkinAndAnswersTypedLookups) {
    reader.Load(test::WriteSkin(folder, skin), "");
    ASSERT_TRUE(reader.Ready());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(reader.GetColor(SkinColor::FormColor), Grey);
    // Colours and flags absent from the skin read as -1 and false rather than failing.
    EXPECT_EQ(reader.GetColor(SkinColor::MenuBarStartColor), -1);
    EXPECT_EQ(reader.GetInteger(SkinInteger::TitleBarIconPosX), 4);
    EXPECT_TRUE(reader.GetFlag(SkinFlag::ButtonTrans));
    EXPECT_FALSE(reader.GetFlag(SkinFlag::CheckBoxTrans));
    EXPECT_EQ(reader.GetBitmap(SkinBitmap::TitleBar1), nullptr);
    const Bitmap* button = reader.GetBitmap(SkinBitmap::Button);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Transparent());
    EXPECT_EQ(button->TransparentColor(), platform::COLORREF(Magenta));
    EXPECT_EQ(button->ColorAt(0, 0), platform::COLORREF(Magenta)) << "only the track bar is recoloured";
}

TEST_F(SkinReader, PaintsTheTrackBarBackgroundInTheFormColour) {
    reader.Load(test::WriteSkin(folder, skin), "");
    const Bitmap* trackBar = reader.GetBitmap(SkinBitmap::TrackBar);
    ASSERT_NE(trackBar, nullptr);
    EXPECT_EQ(trackBar->ColorAt(0, 0), platform::COLORREF(Grey));
    EXPECT_EQ(trackBar->ColorAt(1, 0), 0x123456u);
}

TEST_F(SkinReader, LoadsASkinWithoutTrackBar) {
    test::RecordSet plain;
    plain.Integer("SKIN2_FORMCOLOR", Grey);
    reader.Load(test::WriteSkin(folder, plain), "");
    EXPECT_TRUE(reader.Ready());
    EXPECT_EQ(reader.GetColor(SkinColor::FormColor), Grey);
}

TEST_F(SkinReader, AMissingFileEmptiesTheReaderAndStillReportsTheChange) {
    reader.Load(test::WriteSkin(folder, skin), "");
    reader.Load((folder.Path() / "absent.ssk").string(), "");
    ExpectEmpty();
    EXPECT_EQ(changes, 2);
}

// The first load succeeds, so the test sees the failed second load drop the skin already loaded
// while the change count stays at 1.
TEST_F(SkinReader, AFailingLoadThrowsEmptiesTheReaderAndReportsNoChange) {
    reader.Load(test::WriteSkin(folder, skin), "");
    const std::string locked = test::WriteSkin(folder, skin, "secret");
    try {
        reader.Load(locked, "guess");
        FAIL() << "the load did not throw";
    } catch (const SkinError& error) {
        EXPECT_EQ(error.Message(), WrongPassword);
    }
    ExpectEmpty();
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace fundara::skin
