#include "tools/resource-compiler/Pixmap.h"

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

} // namespace
} // namespace fundara::tools
