#include "app/ProgramResources.h"

#include "framework/Resources.h"

#include <gtest/gtest.h>

namespace fundara::app {
namespace {

TEST(ProgramResources, TheIconInTwoSizesAndTheButtonGlyph) {
    RegisterProgramResources();
    const auto* small = framework::FindResource("MAINICON", 16);
    const auto* large = framework::FindResource("mainicon", 32);
    ASSERT_TRUE(small && large);
    EXPECT_EQ(small->width, 16);
    EXPECT_EQ(large->width, 32);
    EXPECT_EQ(large->height, 32);
    EXPECT_EQ(small->pixels[0] >> 24, 0u); // the icon's corners are transparent

    const auto* glyph = framework::FindResource("CALCULATOR");
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->width, 16);
    EXPECT_EQ(glyph->height, 16);
    EXPECT_EQ(glyph->pixels[0], 0xFFFF00FFu); // magenta background, drawn transparent on the button
    EXPECT_EQ(framework::FindResource("NOSUCHPICTURE"), nullptr);
}

} // namespace
} // namespace fundara::app
