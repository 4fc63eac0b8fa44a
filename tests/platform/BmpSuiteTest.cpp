// The public BMP test suite beside the project: good files must give the pixels of their reference
// pictures; questionable and bad ones must be read or rejected with a message, and never read
// outside the file (the sanitizers watch that).
#include "platform/gdi/BmpCodec.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <png.h>
#include <sstream>
#include <string>

namespace fundara::platform {
namespace {

// The suite is looked up relative to the source directory given at build time. When it is absent,
// the fixture below skips the tests.
const std::filesystem::path Suite = std::filesystem::path(FUNDARA_SOURCE_DIR) / "../shared/testdata/bmpsuite";

// An unopened stream yields no characters, so a missing file reads as an empty vector, which
// PlainlyBrokenFilesAreRejected asserts against.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reference pictures by file: the alternatives of the suite's index, separated by '|'.
std::map<std::string, std::vector<std::string>> ReferenceIndex() {
    std::ifstream in(Suite / "index.tsv");
    std::map<std::string, std::vector<std::string>> index;
    std::string line;
    // The first line holds the column titles and is skipped.
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream row(line);
        for (std::string field; std::getline(row, field, '\t');)
            fields.push_back(field);
        // Column 0 holds the file name and column 7 holds the reference alternatives. at(7) throws
        // std::out_of_range for a row with fewer than eight columns.
        std::stringstream alternatives(fields.at(7));
        for (std::string png; std::getline(alternatives, png, '|');)
            index[fields[0]].push_back(png);
    }
    return index;
}

// The reference picture as opaque pixels, or an empty bitmap when it has another size.
Bitmap ReadPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    // BGRA output with a row stride of 0 packs four bytes per pixel into the bitmap's memory, so
    // the alpha ends up in the top byte of each Pixel.
    image.format = PNG_FORMAT_BGRA;
    Bitmap bitmap(int(image.width), int(image.height), PixelFormat::Bits24);
    if (!png_image_finish_read(&image, nullptr, bitmap.Data(), 0, nullptr))
        return {};
    return bitmap;
}

// Colour is compared without the alpha byte, but the reference pixel must also be fully opaque, so
// any transparent reference pixel fails the match.
bool SamePixels(const Bitmap& decoded, const Bitmap& reference) {
    if (decoded.Width() != reference.Width() || decoded.Height() != reference.Height())
        return false;
    for (int y = 0; y < decoded.Height(); ++y)
        for (int x = 0; x < decoded.Width(); ++x)
            if (decoded.At(x, y) != (reference.At(x, y) & 0x00FFFFFFu) || reference.At(x, y) >> 24 != 0xFF)
                return false;
    return true;
}

class BmpSuite : public testing::Test {
protected:
    void SetUp() override {
        // Skipping rather than failing keeps a checkout without the suite green.
        if (!std::filesystem::is_directory(Suite))
            GTEST_SKIP() << "the BMP test suite is not at " << Suite << "; these tests need it";
    }
};

TEST_F(BmpSuite, EveryGoodFileGivesThePixelsOfItsReference) {
    const auto index = ReferenceIndex();
    int checked = 0;
    // index.at throws for a good file that has no row in the index, which fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(Suite / "g")) {
        const std::string name = "g/" + entry.path().filename().string();
        const Bitmap decoded = DecodeBmp(ReadFile(entry.path()));
        bool matched = false;
        // The decoded picture passes if any one of the listed references matches.
        for (const std::string& png : index.at(name))
            matched = matched || SamePixels(decoded, ReadPng(Suite / png));
        EXPECT_TRUE(matched) << name;
        ++checked;
    }
    // The count guards against files silently disappearing from the folder.
    EXPECT_EQ(checked, 27);
}

TEST_F(BmpSuite, QuestionableAndBadFilesAreReadOrRejectedWithAMessage) {
    int seen = 0;
    for (const char* folder : {"q", "b", "x"}) {
        for (const auto& entry : std::filesystem::directory_iterator(Suite / folder)) {
            try {
                const Bitmap decoded = DecodeBmp(ReadFile(entry.path()));
                EXPECT_FALSE(decoded.Empty()) << entry.path();
            } catch (const BmpError& error) {
                // rfind with position 0 checks only whether the message begins with the prefix.
                EXPECT_EQ(error.Message().rfind("Invalid bitmap: ", 0), 0u) << error.Message();
            }
            ++seen;
        }
    }
    // The expected counts are 43 files in q, 20 in b and 1 in x.
    EXPECT_EQ(seen, 43 + 20 + 1);
}

TEST_F(BmpSuite, PlainlyBrokenFilesAreRejected) {
    for (const char* name :
         {"badbitcount", "badheadersize", "badplanes", "badwidth", "reallybig", "shortfile", "badrle",
          "badrlebis", "badrleter", "badrle4", "badrle4bis", "badrle4ter", "rletopdown"}) {
        const auto bytes = ReadFile(Suite / "b" / (std::string(name) + ".bmp"));
        // An empty read means the named file is missing, which would make the rejection below
        // meaningless.
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_THROW(DecodeBmp(bytes), BmpError) << name;
    }
}

} // namespace
} // namespace fundara::platform
