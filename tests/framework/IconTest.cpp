/*
 * Registers three test pictures as resources once, then checks two things. A TIcon loaded by
 * resource name must draw only its opaque pixels. A form must hand its own icon, or the
 * application's when it has none, to its window as both big and small icons. Draw renders an icon
 * handle onto white and measures what shows, and IconOf asks the window for its icon through
 * WM_GETICON, so the tests check what the window reports and not only the TIcon object.
 */
#include "FormFixture.h"
#include "framework/Resources.h"
#include "framework/controls/StandardClasses.h"
#include "framework/graphics/TBitmap.h"
#include "framework/graphics/TIcon.h"
#include "framework/layout/LayoutReader.h"
#include "platform/Exception.h"

#include <array>
#include <cstdint>
#include <memory>

namespace fundara::framework {
namespace {

using platform::HICON;

// Pixels are 32-bit with alpha in the top byte, so clear has alpha zero and the three colours are
// fully opaque.
constexpr uint32_t red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF, clear = 0x00000000;

// A square of one colour whose top-left quarter is transparent.
template <int Size> std::array<uint32_t, Size * Size> Picture(uint32_t colour) {
    // Pixels are stored row by row, so (x, y) sits at y * Size + x. For Size 32 the bottom-right
    // pixel (31, 31) is index 1023, and every pixel with both x and y below 16 is clear.
    std::array<uint32_t, Size * Size> pixels{};
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            pixels[size_t(y * Size + x)] = x < Size / 2 && y < Size / 2 ? clear : colour;
    return pixels;
}

// These arrays live at namespace scope, so the pointers passed on by RegisterPictures stay valid
// for the whole run. MAINICON gets a red 32-pixel and a green 16-pixel picture; CALCULATOR gets
// only a blue 32-pixel one.
const auto mainBig = Picture<32>(red);
const auto mainSmall = Picture<16>(green);
const auto calculator = Picture<32>(blue);

void RegisterPictures() {
    // SetUp runs before every test, so the static initialiser makes the registration happen on the
    // first call only. The table is static as well, so it outlives the lambda.
    static const bool registered = [] {
        static const ResourcePicture pictures[] = {{"MAINICON", 32, 32, mainBig.data()},
                                                   {"MAINICON", 16, 16, mainSmall.data()},
                                                   {"CALCULATOR", 32, 32, calculator.data()}};
        RegisterResources(pictures);
        return true;
    }();
    (void)registered;
}

// What an icon shows drawn at its own size on white: its width and height (the extent of what is
// not white) and the colour at its bottom-right and top-left corners.
struct Drawn {
    int width = 0;
    int height = 0;
    TColor bottomRight = clNone;
    TColor topLeft = clNone;
};

Drawn Draw(HICON icon) {
    TBitmap bitmap;
    bitmap.SetSize(48, 48);
    bitmap.Canvas()->Brush()->SetColor(clWhite);
    bitmap.Canvas()->FillRect({0, 0, 48, 48});
    platform::DrawIconEx(bitmap.Canvas()->Handle(), 0, 0, icon, 0, 0, 0, nullptr, platform::DI_NORMAL);
    Drawn drawn;
    // Width and height are one past the furthest non-white pixel in each direction, so the clear
    // quarter does not shrink them: a 32-pixel picture gives 32 by 32. An icon that draws nothing
    // would give 0 by 0, and bottomRight would then stay clNone.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            if (bitmap.Canvas()->Pixels(x, y) != clWhite) {
                drawn.width = std::max(drawn.width, x + 1);
                drawn.height = std::max(drawn.height, y + 1);
            }
    drawn.bottomRight = drawn.width ? bitmap.Canvas()->Pixels(drawn.width - 1, drawn.height - 1) : clNone;
    drawn.topLeft = bitmap.Canvas()->Pixels(0, 0);
    return drawn;
}

const char* layout = R"(object Calc: TForm
  Left = 100
  Top = 100
  ClientWidth = 200
  ClientHeight = 100
  Icon.Resource = 'CALCULATOR'
end
)";

class IconTest : public testing::FormFixture {
protected:
    void SetUp() override {
        RegisterFrameworkClasses();
        RegisterPictures();
    }
    static HICON IconOf(TForm& form, platform::WPARAM kind) {
        return HICON(platform::SendMessage(form.Handle(), platform::WM_GETICON, kind, 0));
    }
};

TEST_F(IconTest, AnIconShowsItsPictureWhereItIsOpaque) {
    TIcon icon;
    // The lower-case name finds the resource registered as CALCULATOR.
    icon.LoadFromResourceName("calculator");
    EXPECT_EQ(icon.Width(), 32);
    EXPECT_EQ(icon.Height(), 32);
    TBitmap bitmap;
    bitmap.SetSize(40, 40);
    bitmap.Canvas()->Brush()->SetColor(clWhite);
    bitmap.Canvas()->FillRect({0, 0, 40, 40});
    bitmap.Canvas()->Draw(4, 4, icon);
    // Drawn at (4, 4), the 32-pixel picture covers (4, 4) to (35, 35). Its last pixel is blue, (4,
    // 4) falls in the clear quarter, and (36, 36) lies just outside.
    EXPECT_EQ(bitmap.Canvas()->Pixels(4 + 31, 4 + 31), clBlue);
    EXPECT_EQ(bitmap.Canvas()->Pixels(4, 4), clWhite) << "the transparent quarter";
    EXPECT_EQ(bitmap.Canvas()->Pixels(36, 36), clWhite) << "nothing beyond it";
    EXPECT_THROW(icon.LoadFromResourceName("NOSUCHICON"), platform::Exception);
    EXPECT_EQ(icon.Resource(), "calculator") << "a failed load keeps the icon";
}

TEST_F(IconTest, AFormsIconReachesItsWindowBigAndSmall) {
    TForm form(nullptr);
    ReadLayout(form, layout);
    form.Show();
    Pump();
    EXPECT_EQ(IconOf(form, platform::ICON_BIG), form.Icon()->Handle());
    const Drawn big = Draw(IconOf(form, platform::ICON_BIG));
    // CALCULATOR has only a 32-pixel picture, so the 16-pixel small icon is made from it. It is
    // still blue at its corner and white in its clear quarter.
    const Drawn small = Draw(IconOf(form, platform::ICON_SMALL));
    EXPECT_EQ(big.width, 32);
    EXPECT_EQ(big.bottomRight, clBlue);
    EXPECT_EQ(small.width, 16);
    EXPECT_EQ(small.height, 16);
    EXPECT_EQ(small.bottomRight, clBlue) << "a copy of the form's own icon";
    EXPECT_EQ(small.topLeft, clWhite);

    // The explicit 32 picks the red MAINICON picture rather than the green 16-pixel one.
    form.Icon()->LoadFromResourceName("MAINICON", 32);
    EXPECT_EQ(Draw(IconOf(form, platform::ICON_BIG)).bottomRight, clRed) << "a new icon reaches the window";
}

TEST_F(IconTest, AFormWithoutAnIconReportsTheApplications) {
    TForm form(nullptr);
    form.Show();
    Pump();
    ASSERT_FALSE(Application()->Icon()->Empty()) << "MAINICON is the application's icon";
    EXPECT_EQ(IconOf(form, platform::ICON_BIG), Application()->Icon()->Handle());
    const Drawn small = Draw(IconOf(form, platform::ICON_SMALL));
    EXPECT_EQ(small.width, 16);
    // Here the registered 16-pixel green MAINICON picture is used, not a reduced copy of the red
    // one.
    EXPECT_EQ(small.bottomRight, clLime) << "the program's own 16-pixel picture";
    form.Icon()->LoadFromResourceName("CALCULATOR");
    EXPECT_EQ(Draw(IconOf(form, platform::ICON_BIG)).bottomRight, clBlue);
    form.Icon()->Clear();
    EXPECT_EQ(IconOf(form, platform::ICON_BIG), Application()->Icon()->Handle())
        << "and again once it has none";
}

} // namespace
} // namespace fundara::framework
