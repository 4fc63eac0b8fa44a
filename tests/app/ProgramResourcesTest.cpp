#include "app/ProgramResources.h"

#include "framework/Resources.h"
#include "platform/gdi/SysColors.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace fundara::app {
namespace {

const framework::ResourcePicture* programPicture(std::string_view name, int preferredWidth = 0) {
    [[maybe_unused]] static const bool registered = (RegisterProgramResources(), true);
    return framework::FindResource(name, preferredWidth);
}

TEST(ProgramResources, TheIconInTwoSizesAndTheButtonGlyph) {
    const auto* small = programPicture("MAINICON", 16);
    const auto* large = programPicture("mainicon", 32);
    ASSERT_TRUE(small && large);
    EXPECT_EQ(small->width, 16);
    EXPECT_EQ(large->width, 32);
    EXPECT_EQ(large->height, 32);
    EXPECT_EQ(small->pixels[0] >> 24, 0u); // the icon's corners are transparent

    const auto* glyph = programPicture("CALCULATOR");
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->width, 16);
    EXPECT_EQ(glyph->height, 16);
    EXPECT_EQ(glyph->pixels[0], 0xFFFF00FFu); // magenta background, drawn transparent on the button
    EXPECT_EQ(programPicture("NOSUCHPICTURE"), nullptr);
}

// The sketch's text is antialiased and its exact pixels are free to change, so each probe asks
// how many pixels of a small box have a kind of colour, never what one pixel is.
struct Box {
    int left, top, right, bottom;
    int Area() const { return (right - left) * (bottom - top); }
};

struct Rgb {
    int r, g, b;
};

int countPixels(const framework::ResourcePicture& picture, Box box, const std::function<bool(Rgb)>& accepts) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const uint32_t pixel = picture.pixels[y * picture.width + x];
            count += accepts(Rgb{int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)}) ? 1 : 0;
        }
    return count;
}

bool isDark(Rgb c) {
    return c.r < 80 && c.g < 80 && c.b < 80;
}
bool isNeutral(Rgb c) {
    return std::abs(c.r - c.g) <= 8 && std::abs(c.g - c.b) <= 8;
}
// The footing's concrete: a neutral grey well below the button face, inside a darker outline.
bool isConcrete(Rgb c) {
    return isNeutral(c) && c.r >= 130 && c.r <= 190;
}
bool isOutline(Rgb c) {
    return isNeutral(c) && c.r < 120;
}
bool isBlue(Rgb c) {
    return c.b >= c.r + 100 && c.b >= c.g + 60;
}

class FootingSketch : public ::testing::Test {
protected:
    void SetUp() override {
        sketch_ = programPicture("FOOTING");
        ASSERT_TRUE(sketch_);
    }
    int Count(Box box, const std::function<bool(Rgb)>& accepts) const {
        return countPixels(*sketch_, box, accepts);
    }

    const framework::ResourcePicture* sketch_ = nullptr;
};

TEST_F(FootingSketch, IsAnOpaquePictureOfTheImageControlsSize) {
    EXPECT_EQ(sketch_->width, 217);
    EXPECT_EQ(sketch_->height, 281);
    for (int i = 0; i < 217 * 281; ++i)
        ASSERT_EQ(sketch_->pixels[i] >> 24, 0xFFu) << "pixel " << i % 217 << ", " << i / 217;
}

TEST_F(FootingSketch, StandsOnTheButtonFaceColour) {
    const platform::COLORREF face = platform::GetSysColor(platform::COLOR_BTNFACE);
    const auto isFace = [&](Rgb c) {
        return platform::RGB(uint8_t(c.r), uint8_t(c.g), uint8_t(c.b)) == face;
    };
    EXPECT_EQ(Count(Box{0, 0, 4, 4}, isFace), 16);
    EXPECT_EQ(Count(Box{213, 277, 217, 281}, isFace), 16);
    EXPECT_EQ(Count(Box{0, 277, 4, 281}, isFace), 16);
}

TEST_F(FootingSketch, ShowsTheGroundLineAcrossTheWidth) {
    // One row between the load and the water-table dimension is dark all along.
    bool found = false;
    for (int y = 50; y < 80 && !found; ++y)
        found = Count(Box{30, y, 110, y + 1}, isDark) == 80;
    EXPECT_TRUE(found);
}

TEST_F(FootingSketch, ShowsAConcreteGreyFootingWithADarkerOutlineBelowTheGroundLine) {
    const Box inside{95, 116, 155, 132};
    EXPECT_GE(Count(inside, isConcrete), inside.Area() * 3 / 4);
    EXPECT_GE(Count(Box{74, 116, 86, 132}, isOutline), 16); // its left side
    EXPECT_EQ(Count(Box{85, 90, 118, 108}, isConcrete), 0); // soil, not concrete, above it
}

TEST_F(FootingSketch, ShowsTheBlueWaterTableSymbolBelowTheFooting) {
    EXPECT_GE(Count(Box{20, 166, 42, 186}, isBlue), 20);
    EXPECT_EQ(Count(Box{60, 100, 180, 140}, isBlue), 0); // the footing and its dimensions are not blue
}

TEST_F(FootingSketch, ShowsTheGroundPropertiesHeadingAndItsFourLines) {
    EXPECT_GE(Count(Box{8, 195, 120, 211}, isDark), 60); // the bold heading
    for (int line = 1; line <= 4; ++line) {
        const int top = 197 + 15 * line;
        EXPECT_GE(Count(Box{12, top, 20, top + 13}, isDark), 6) << "bullet " << line;
        EXPECT_GE(Count(Box{24, top, 110, top + 13}, isDark), 30) << "text of line " << line;
    }
    EXPECT_EQ(Count(Box{8, 275, 217, 281}, isDark), 0); // and nothing below the last line
}

} // namespace
} // namespace fundara::app
