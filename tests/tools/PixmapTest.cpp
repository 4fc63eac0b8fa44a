/*
 * Tests the resource compiler's picture readers. ParsePixmap reads a text format: a size line,
 * colour definitions keyed by one character, then rows of keys after a pixels line. It reports
 * mistakes with their line number. ReadPicture reads a PNG file, or any other file in that text
 * format, and gives pixels as 32-bit values with alpha in the top byte.
 */
#include "tools/resource-compiler/Pixmap.h"

#include "platform/gdi/PngFile.h"
#include "tests/platform/TemporaryFolder.h"
#include "tools/resource-compiler/PictureFile.h"

#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace fundara::tools {
namespace {

TEST(Pixmap, ReadsColoursAndTransparency) {
    const Pixmap pixmap =
        ParsePixmap("# two by two\nsize 2 2\ncolour . transparent\ncolour r FF0000\npixels\nr.\n.r\n");
    EXPECT_EQ(pixmap.width, 2);
    EXPECT_EQ(pixmap.pixels, (std::vector<uint32_t>{0xFFFF0000, 0, 0, 0xFFFF0000}));
}

TEST(Pixmap, NamesTheLineOfEveryMistake) {
    // Each mistake comes with the text its message must contain. The last case has too few rows,
    // reported by count rather than by line.
    const char* broken[][2] = {
        {"size 2 2\ncolour r FF0000\npixels\nrr\nr\n", "line 5"},  // a short row
        {"size 2 2\ncolour r FF0000\npixels\nrx\nrr\n", "line 4"}, // no colour for x
        {"size 2 2\ncolour r FF00\npixels\n", "line 2"},           // not RRGGBB
        {"size 0 2\n", "line 1"},
        {"pixels\n", "line 1"},
        {"size 1 1\nshade x 000000\n", "line 2"},
        {"size 1 2\ncolour r FF0000\npixels\nr\n", "1 rows, not 2"},
    };
    for (const auto& [text, where] : broken) {
        try {
            ParsePixmap(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(where), std::string::npos) << error.what();
        }
    }
}

TEST(PictureFile, ReadsAGeneratedPngAsOpaquePixels) {
    testing::TemporaryFolder folder;
    // Red, half green and a mixed colour; after the PNG round trip each must come back with alpha
    // FF.
    platform::Bitmap bitmap(3, 1);
    bitmap.SetColor(0, 0, platform::RGB(0xFF, 0, 0));
    bitmap.SetColor(1, 0, platform::RGB(0, 0x80, 0));
    bitmap.SetColor(2, 0, platform::RGB(0x12, 0x34, 0x56));
    platform::SavePng(bitmap, folder / "picture.png");
    const Pixmap pixmap = ReadPicture(folder / "picture.png");
    EXPECT_EQ(pixmap.width, 3);
    EXPECT_EQ(pixmap.height, 1);
    EXPECT_EQ(pixmap.pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFF008000, 0xFF123456}));
}

TEST(PictureFile, ReadsAnyOtherFileAsATextPixmap) {
    testing::TemporaryFolder folder;
    std::ofstream(folder / "dot.pxm") << "size 1 1\ncolour r FF0000\npixels\nr\n";
    EXPECT_EQ(ReadPicture(folder / "dot.pxm").pixels, std::vector<uint32_t>{0xFFFF0000});
    // A missing file throws whether or not its name ends in .png.
    EXPECT_THROW(ReadPicture(folder / "missing.pxm"), std::runtime_error);
    EXPECT_THROW(ReadPicture(folder / "missing.png"), std::runtime_error);
}

} // namespace
} // namespace fundara::tools
