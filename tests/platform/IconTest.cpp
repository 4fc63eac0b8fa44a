/*
 * Draws icons and image lists into small canvases and compares whole pictures. The icon is built
 * from a colour bitmap and a mask, where black mask pixels show the colour and the rest let the
 * destination through. The image list holds two 2 x 2 images cut from one 4 x 2 strip, with
 * magenta as the mask colour. The cases cover mask-only drawing, scaling, a background brush, list
 * background colours and the ILD_TRANSPARENT override; a separate test checks greyed drawing,
 * index bounds and adding images.
 */
#include "DrawingFixture.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/ImageList.h"

namespace fundara::platform {
namespace {

using testing::BitmapOf;
using testing::ColorOf;
using testing::DrawingCase;

// A 2 x 2 icon: red and green where the mask is black, the background elsewhere.
HICON makeIcon() {
    HBITMAP color = CreateBitmapFromPixels(BitmapOf({"r#", "#g"}));
    HBITMAP mask = CreateBitmapFromPixels(BitmapOf({"#.", ".#"}));
    // The ICONINFO fields are fIcon TRUE, a zero hotspot, then the mask and the colour bitmap.
    const ICONINFO info{TRUE, 0, 0, mask, color};
    HICON icon = CreateIconIndirect(&info);
    // The icon is used after both bitmaps are deleted, so it keeps its own pixels.
    DeleteObject(color);
    DeleteObject(mask);
    return icon;
}

// Creates the icon, hands it to the drawing and destroys it afterwards.
void withIcon(HDC dc, const std::function<void(HDC, HICON)>& draw) {
    HICON icon = makeIcon();
    draw(dc, icon);
    DestroyIcon(icon);
}

// Two 2 x 2 images in one strip; magenta marks the background.
HIMAGELIST makeList(COLORREF background = CLR_NONE) {
    // 2 x 2 images in 24-bit colour with a mask, room for two at first and growing by two.
    HIMAGELIST list = ImageList_Create(2, 2, ILC_COLOR24 | ILC_MASK, 2, 2);
    HBITMAP strip = CreateBitmapFromPixels(BitmapOf({"rmby", "mgyb"}));
    // The 4-wide strip is cut into two 2 x 2 images, and magenta pixels become masked.
    ImageList_AddMasked(list, strip, ColorOf('m'));
    DeleteObject(strip);
    // CLR_NONE, the default, means masked pixels get no background fill.
    ImageList_SetBkColor(list, background);
    return list;
}

// Creates the list with the given background, hands it to the drawing and destroys it afterwards.
void withList(HDC dc, COLORREF background, const std::function<void(HDC, HIMAGELIST)>& draw) {
    HIMAGELIST list = makeList(background);
    draw(dc, list);
    ImageList_Destroy(list);
}

class IconDrawing : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(IconDrawing, LeavesTheExpectedPixels) { testing::ExpectDrawing(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Icons, IconDrawing,
    ::testing::Values(
        DrawingCase{"MaskLetsTheBackgroundThrough", {"ccc", "ccc"},
                    [](HDC dc) { withIcon(dc, [](HDC to, HICON icon) { DrawIcon(to, 1, 0, icon); }); },
                    {"crc", "ccg"}},
        DrawingCase{"MaskOnly", {"cc", "cc"},
                    [](HDC dc) {
                        // DI_MASK draws only the mask: black where the colour would show, the
                        // destination elsewhere.
                        withIcon(dc, [](HDC to, HICON icon) { DrawIconEx(to, 0, 0, icon, 0, 0, 0, nullptr, DI_MASK); });
                    },
                    {"#c", "c#"}},
        DrawingCase{"ScaledToTheAskedSize", {"cccc", "cccc", "cccc", "cccc"},
                    [](HDC dc) {
                        // Width and height 4 stretch each icon pixel to a 2 x 2 block; zero draws
                        // the icon at its own size.
                        withIcon(dc, [](HDC to, HICON icon) { DrawIconEx(to, 0, 0, icon, 4, 4, 0, nullptr, DI_NORMAL); });
                    },
                    {"rrcc", "rrcc", "ccgg", "ccgg"}},
        DrawingCase{"BackgroundBrushFirst", {"cc", "cc"},
                    [](HDC dc) {
                        withIcon(dc, [](HDC to, HICON icon) {
                            // The brush fills the icon's area first, so the masked pixels show
                            // white instead of the canvas.
                            DrawIconEx(to, 0, 0, icon, 0, 0, 0, HBRUSH(GetStockObject(WHITE_BRUSH)), DI_NORMAL);
                        });
                    },
                    {"r.", ".g"}},
        DrawingCase{"ListWithoutBackgroundIsTransparent", {"ccc", "ccc"},
                    [](HDC dc) {
                        // With no background, magenta pixels leave the canvas as it was.
                        withList(dc, CLR_NONE, [](HDC to, HIMAGELIST list) { ImageList_Draw(list, 0, to, 0, 0, ILD_NORMAL); });
                    },
                    {"rcc", "cgc"}},
        DrawingCase{"ListBackgroundColour", {"ccc", "ccc"},
                    [](HDC dc) {
                        // The list background fills the masked pixels of the image drawn at x = 1.
                        withList(dc, ColorOf('#'), [](HDC to, HIMAGELIST list) { ImageList_Draw(list, 0, to, 1, 0, ILD_NORMAL); });
                    },
                    {"cr#", "c#g"}},
        DrawingCase{"TransparentOverridesBackground", {"ccc", "ccc"},
                    [](HDC dc) {
                        // ILD_TRANSPARENT ignores the list background, so the canvas shows through
                        // as if none were set.
                        withList(dc, ColorOf('#'),
                                 [](HDC to, HIMAGELIST list) { ImageList_Draw(list, 0, to, 0, 0, ILD_TRANSPARENT); });
                    },
                    {"rcc", "cgc"}},
        DrawingCase{"SecondImageOfTheStrip", {"cc", "cc"},
                    [](HDC dc) {
                        // Index 1 is the right half of the strip, which has no magenta in it.
                        withList(dc, CLR_NONE, [](HDC to, HIMAGELIST list) { ImageList_Draw(list, 1, to, 0, 0, ILD_NORMAL); });
                    },
                    {"by", "yb"}}),
    testing::CaseName);

TEST(ImageList, GreyedImagesKeepTheirMaskAndLoseTheirColour) {
    testing::Canvas canvas({"cc", "cc"});
    HIMAGELIST list = makeList();
    IMAGELISTDRAWPARAMS params;
    params.himl = list;
    params.hdcDst = canvas.Dc();
    // ILS_SATURATE greys each colour pixel to its luminance; masked pixels keep the canvas.
    params.fState = ILS_SATURATE;
    ASSERT_EQ(ImageList_DrawIndirect(&params), TRUE);
    EXPECT_EQ(canvas.Pixels().ColorAt(0, 0), RGB(77, 77, 77));   // red's luminance
    EXPECT_EQ(canvas.Pixels().ColorAt(1, 1), RGB(150, 150, 150)); // green's
    EXPECT_EQ(canvas.Pixels().ColorAt(1, 0), ColorOf('c'));
    EXPECT_EQ(ImageList_GetImageCount(list), 2);
    int width = 0, height = 0;
    ImageList_GetIconSize(list, &width, &height);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 2);
    // Index 2 is past the last image, so nothing is drawn and the call fails.
    EXPECT_EQ(ImageList_Draw(list, 2, canvas.Dc(), 0, 0, ILD_NORMAL), FALSE);
    HBITMAP more = CreateBitmapFromPixels(BitmapOf({"rr", "rr"}));
    // With a null mask the new image is appended and its index, 2, returned.
    EXPECT_EQ(ImageList_Add(list, more, nullptr), 2);
    DeleteObject(more);
    ImageList_Destroy(list);
    // A destroyed list reports no images.
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
}

} // namespace
} // namespace fundara::platform
