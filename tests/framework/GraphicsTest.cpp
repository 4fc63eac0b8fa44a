/*
 * These tests check colours, fonts, canvas drawing and bitmaps without a form. Colour constants
 * are compared as COLORREF values, so red reads as 0x0000FF and blue as 0xFF0000. The CanvasTest
 * fixture draws into a white 60x30 bitmap and reads each result back from the bitmap's pixel
 * store. The bitmap tests build their own pictures, and they save to and load from a temporary
 * folder.
 */
#include "framework/Resources.h"
#include "framework/SysUtils.h"
#include "framework/graphics/TBitmap.h"
#include "platform/Gdi.h"
#include "platform/gdi/BmpCodec.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace fundara::framework {
namespace {

using platform::RECT;

TEST(Colors, SystemColoursResolveThroughThePalette) {
    // System colours resolve through GetSysColor, while a plain colour value passes through as it
    // is.
    EXPECT_EQ(ColorToRGB(clBtnFace), platform::GetSysColor(platform::COLOR_BTNFACE));
    EXPECT_EQ(ColorToRGB(clInfoBk), platform::GetSysColor(platform::COLOR_INFOBK));
    EXPECT_EQ(ColorToRGB(6645093), 0x656565u);
    EXPECT_EQ(ColorToRGB(clRed), 0x0000FFu);
    // Looking up a name ignores case, and an unknown name gives nullopt.
    EXPECT_EQ(ColorIdents().ValueOf("CLBTNFACE"), clBtnFace);
    EXPECT_EQ(ColorIdents().ValueOf("clPlaid"), std::nullopt);
}

// A font's Height is its negative pixel height, size × 96 / 72 rounded. That gives 8 pt → 10.67 →
// -11, 10 pt → 13.33 → -13 and 12 pt → 16 → -16. SetHeight(-16) maps back to 12 pt.
TEST(TFont, SizeAndHeightAgreeAtNinetySixPixelsPerInch) {
    TFont font;
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Size(), 8);
    font.SetSize(10);
    EXPECT_EQ(font.Height(), -13);
    font.SetSize(12);
    EXPECT_EQ(font.Height(), -16);
    font.SetHeight(-16);
    EXPECT_EQ(font.Size(), 12);
}

TEST(TFont, ChangesAreAnnouncedAndMakeANewHandle) {
    TFont font;
    int changes = 0;
    font.OnChange = [&](TObject*) { ++changes; };
    const platform::HFONT first = font.Handle();
    font.SetStyle({fsBold});
    // The repeated style fires no OnChange, so the two calls plus the colour change count 2.
    font.SetStyle({fsBold}); // the same value changes nothing
    font.SetColor(clRed);
    EXPECT_EQ(changes, 2);
    EXPECT_NE(font.Handle(), first);
    // The old handle is gone from the GDI object table, so a change swaps the handle rather than
    // reusing it.
    EXPECT_EQ(platform::FindGdiObject(first), nullptr) << "the old handle was not released";
}

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        bitmap.SetSize(60, 30);
        canvas = bitmap.Canvas();
        // The white background makes every drawn colour stand out.
        canvas->Brush()->SetColor(clWhite);
        canvas->FillRect({0, 0, 60, 30});
    }
    platform::COLORREF At(int x, int y) { return bitmap.Pixels().ColorAt(x, y); }
    // Whether any pixel inside `box` has the colour.
    bool AnyIn(const RECT& box, platform::COLORREF color) {
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (At(x, y) == color)
                    return true;
        return false;
    }
    // Glyphs are antialiased: their stems are dark, not necessarily pure black.
    bool AnyDark(const RECT& box) {
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (platform::GetRValue(At(x, y)) < 0x60 && platform::GetGValue(At(x, y)) < 0x60)
                    return true;
        return false;
    }
    TBitmap bitmap;
    TCanvas* canvas = nullptr;
};

TEST_F(CanvasTest, FillsFramesAndDrawsLinesInItsColours) {
    canvas->Brush()->SetColor(clBlue);
    canvas->FillRect({2, 2, 6, 6});
    EXPECT_EQ(At(2, 2), 0xFF0000u);
    // The rectangle's right and bottom edges are excluded, so (6, 6) stays white.
    EXPECT_EQ(At(6, 6), 0xFFFFFFu);
    canvas->Brush()->SetColor(clRed);
    // FrameRect draws the outline in the brush colour.
    canvas->FrameRect({10, 2, 16, 8});
    EXPECT_EQ(At(10, 2), 0x0000FFu);
    EXPECT_EQ(At(12, 4), 0xFFFFFFu); // a frame leaves its inside alone
    canvas->Pen()->SetColor(clGreen);
    canvas->MoveTo(20, 10);
    canvas->LineTo(30, 10);
    EXPECT_EQ(At(20, 10), 0x008000u);
    EXPECT_EQ(At(30, 10), 0xFFFFFFu); // the last pixel is left out
    EXPECT_EQ(canvas->PenPos(), (platform::POINT{30, 10}));
    // SetPixels and Pixels round-trip a colour through the bitmap.
    canvas->SetPixels(40, 20, clYellow);
    EXPECT_EQ(canvas->Pixels(40, 20), TColor(0x00FFFF));
}

TEST_F(CanvasTest, TextUsesTheFontColourAndTheBrushBehindIt) {
    canvas->Font()->SetColor(clBlack);
    // bsClear leaves the background untouched, so only the glyph strokes can be dark.
    canvas->Brush()->SetStyle(bsClear);
    const platform::SIZE extent = canvas->TextExtent("Rd");
    EXPECT_GT(extent.cx, 6);
    EXPECT_EQ(extent.cy, 13); // the 8-point line
    canvas->TextOut(2, 2, "Rd");
    EXPECT_TRUE(AnyDark({2, 2, 2 + extent.cx, 2 + extent.cy}));
    // Nothing dark lies more than one pixel right of the measured width.
    EXPECT_FALSE(AnyDark({2 + extent.cx + 1, 0, 60, 30}));

    canvas->Brush()->SetColor(clYellow); // a solid brush paints behind the text
    canvas->TextOut(30, 2, "Rd");
    EXPECT_EQ(At(30, 2), 0x00FFFFu);
    canvas->Font()->SetStyle({fsBold});
    EXPECT_GT(canvas->TextWidth("Equivalent overall F.S."), 0);
}

// The pixel at (1, 1) lies inside both the 4x4 size and the 8x2 size, so it survives the resize.
// Newly added pixels such as (7, 1) read 0.
TEST(TBitmap, ResizingKeepsThePixelsThatFit) {
    TBitmap bitmap;
    bitmap.SetSize(4, 4);
    bitmap.Pixels().SetColor(1, 1, 0x123456);
    bitmap.SetSize(8, 2);
    EXPECT_EQ(bitmap.Width(), 8);
    EXPECT_EQ(bitmap.Pixels().ColorAt(1, 1), 0x123456u);
    EXPECT_EQ(bitmap.Pixels().ColorAt(7, 1), 0u);
}

TEST(TBitmap, TransparentDrawingLeavesTheBottomLeftColourOut) {
    TBitmap glyph;
    glyph.SetSize(2, 2);
    glyph.Pixels().SetColor(0, 0, 0x0000FF);
    glyph.Pixels().SetColor(1, 0, 0xFF00FF);
    glyph.Pixels().SetColor(0, 1, 0xFF00FF); // bottom-left: the transparent colour
    glyph.Pixels().SetColor(1, 1, 0x00FF00);
    glyph.SetTransparent(true);
    EXPECT_EQ(glyph.TransparentColor(), TColor(0xFF00FF));

    TBitmap target;
    target.SetSize(4, 4);
    target.Canvas()->Brush()->SetColor(clWhite);
    target.Canvas()->FillRect({0, 0, 4, 4});
    // The glyph's pixel (1, 0) and its bottom-left pixel (0, 1) are the transparent magenta. Drawn
    // at (1, 1), they leave target pixels (2, 1) and (1, 2) white, while the red and green pixels
    // are copied.
    target.Canvas()->Draw(1, 1, glyph);
    EXPECT_EQ(target.Pixels().ColorAt(1, 1), 0x0000FFu);
    EXPECT_EQ(target.Pixels().ColorAt(2, 1), 0xFFFFFFu);
    EXPECT_EQ(target.Pixels().ColorAt(1, 2), 0xFFFFFFu);
    EXPECT_EQ(target.Pixels().ColorAt(2, 2), 0x00FF00u);
}

TEST(TBitmap, FilesResourcesAndCopies) {
    // Resource pixels are 32-bit values. 0xFFFF0000 reads back as COLORREF 0x0000FF, and the
    // second value's green reads back as 0x00FF00.
    static const uint32_t dot[] = {0xFFFF0000, 0xFF00FF00};
    static const ResourcePicture picture{"TESTDOT", 2, 1, dot};
    RegisterResources(std::span(&picture, 1));
    TBitmap bitmap;
    // The lookup ignores case, and an unknown name throws Exception.
    bitmap.LoadFromResourceName("testdot");
    EXPECT_EQ(bitmap.Pixels().ColorAt(0, 0), 0x0000FFu);
    EXPECT_THROW(bitmap.LoadFromResourceName("NOSUCH"), Exception);

    char folder[] = "/tmp/fundara-bitmap-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so the template must be a writable array.
    ASSERT_TRUE(mkdtemp(folder));
    const std::string path = std::string(folder) + "/dot.bmp";
    bitmap.SaveToFile(path);
    TBitmap loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Pixels(), bitmap.Pixels());
    TBitmap copy;
    copy.Assign(loaded);
    EXPECT_EQ(copy.Pixels().ColorAt(1, 0), 0x00FF00u);
    const uint8_t junk[] = {'B', 'M', 0, 0};
    // A 4-byte "BM" header is too short to decode. The decoder throws before the bitmap's current
    // picture is replaced.
    EXPECT_THROW(copy.LoadFromBytes(junk), platform::BmpError);
    EXPECT_EQ(copy.Width(), 2) << "a failed load keeps the picture";
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace fundara::framework
