/*
 * Checks that a bitmap saved with SavePng and read back with LoadPng is equal to the original.
 * Also checks that a failed write or read throws Exception, and that a decoding failure names the
 * file. Scratch files are kept in the build folder and removed afterwards.
 */
#include "PixelPicture.h"
#include "platform/Exception.h"
#include "platform/gdi/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fundara::platform {
namespace {

std::string scratch(const char* name) {
    return (std::filesystem::path(FUNDARA_BINARY_DIR) / (std::string("png-test-") + name)).string();
}

TEST(PngFile, RoundTripKeepsEveryPixel) {
    Bitmap picture = testing::BitmapOf({"rgb.", "#kwd", "cmy."});
    // A colour that no legend letter has, so the round trip must keep exact channel values and not
    // just the legend's colours.
    picture.SetColor(3, 2, RGB(1, 2, 3));
    const std::string path = scratch("round-trip.png");
    SavePng(picture, path);
    const Bitmap read = LoadPng(path);
    EXPECT_TRUE(read == picture);
    std::filesystem::remove(path);
}

TEST(PngFile, FailuresNameTheFile) {
    // The "missing" subfolder is never created, so both the save and the load of this path have to
    // fail.
    const std::string missing = scratch("missing/none.png");
    EXPECT_THROW(SavePng(Bitmap(1, 1), missing), Exception);
    EXPECT_THROW(LoadPng(missing), Exception);
    const std::string junk = scratch("junk.png");
    // A text file with a .png name, so the failure below comes from decoding rather than from a
    // missing file.
    std::ofstream(junk) << "not a picture";
    try {
        LoadPng(junk);
        ADD_FAILURE() << "junk was read";
    } catch (const Exception& error) {
        // The message has to contain the whole scratch path.
        EXPECT_NE(error.Message().find(junk), std::string::npos);
    }
    std::filesystem::remove(junk);
}

} // namespace
} // namespace fundara::platform
