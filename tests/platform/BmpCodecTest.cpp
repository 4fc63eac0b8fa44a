/*
 * Checks the BMP decoder against files built byte by byte in memory. MakeBmp lays out the file
 * header, the information header, the optional bit-field masks, the palette and the pixel rows
 * from a BmpLayout. Its defaults describe a 2 x 2, 8-bit picture with a 40-byte header, and each
 * case overrides only the fields it varies. BmpPixels compares every decoded pixel with colours
 * listed from the top row down, and BrokenBmp expects a BmpError whose message contains a given
 * phrase. Two plain tests damage or truncate a valid file, and round-trip 24-bit pictures through
 * EncodeBmp24.
 */
#include "platform/gdi/BmpCodec.h"

#include "platform/LittleEndian.h"

#include <gtest/gtest.h>
#include <string>

namespace fundara::platform {
namespace {

struct BmpLayout {
    uint32_t headerSize = 40;
    int32_t width = 2;
    int32_t height = 2;
    uint16_t bitCount = 8;
    uint32_t compression = 0;
    // Zero means the number of entries actually written is stored. A non-zero value lets a case
    // claim more entries than the file holds.
    uint32_t colorsUsed = 0;
    std::vector<uint32_t> palette{}; // 0x00RRGGBB, written as B, G, R (and 0)
    std::vector<uint8_t> masks{};    // written after a 40-byte header
    // Appended exactly as given, so each case writes its own row padding and bottom-up order.
    std::vector<uint8_t> pixels{};
};

// A bitmap file laid out as the headers say: header, masks, palette, pixels.
std::vector<uint8_t> MakeBmp(const BmpLayout& layout) {
    // A 12-byte core header uses three-byte palette entries, and every other header size uses
    // four.
    const std::size_t entry = layout.headerSize == 12 ? 3 : 4;
    // For example, the 40-byte header with a three-colour palette gives 14 + 40 + 0 + 3 * 4 = 66,
    // which is where the pixels start.
    const std::size_t dataOffset =
        14 + layout.headerSize + layout.masks.size() + layout.palette.size() * entry;
    std::vector<uint8_t> file(dataOffset);
    file[0] = 'B';
    file[1] = 'M';
    // The pixel data offset sits at byte 10 of the 14-byte file header, and the information header
    // starts at 14 with its own size.
    StoreU32(&file[10], uint32_t(dataOffset));
    StoreU32(&file[14], layout.headerSize);
    // The core header stores width, height, planes and bit count as 16-bit fields, so negative or
    // large sizes cannot be expressed in it.
    if (layout.headerSize == 12) {
        StoreU16(&file[18], uint16_t(layout.width));
        StoreU16(&file[20], uint16_t(layout.height));
        StoreU16(&file[22], 1);
        StoreU16(&file[24], layout.bitCount);
    } else {
        StoreU32(&file[18], uint32_t(layout.width));
        StoreU32(&file[22], uint32_t(layout.height));
        StoreU16(&file[26], 1);
        StoreU16(&file[28], layout.bitCount);
        StoreU32(&file[30], layout.compression);
        // Byte 46 is offset 32 inside the information header, which is the colours-used field.
        StoreU32(&file[46], layout.colorsUsed != 0 ? layout.colorsUsed : uint32_t(layout.palette.size()));
    }
    // The masks go straight after the information header and before the palette, which matches how
    // dataOffset was summed.
    std::copy(layout.masks.begin(), layout.masks.end(), file.begin() + 14 + layout.headerSize);
    // Each entry is written as blue, green, red from the low byte up. With four-byte entries the
    // fourth byte keeps the zero the vector was created with.
    for (std::size_t i = 0; i < layout.palette.size(); ++i)
        for (std::size_t b = 0; b < 3; ++b)
            file[14 + layout.headerSize + layout.masks.size() + i * entry + b] =
                uint8_t(layout.palette[i] >> (8 * b));
    file.insert(file.end(), layout.pixels.begin(), layout.pixels.end());
    return file;
}

// Three little-endian 32-bit masks in the order red, green, blue, 12 bytes in all.
std::vector<uint8_t> Masks(uint32_t red, uint32_t green, uint32_t blue) {
    std::vector<uint8_t> bytes(12);
    StoreU32(&bytes[0], red);
    StoreU32(&bytes[4], green);
    StoreU32(&bytes[8], blue);
    return bytes;
}

// Index 0 is black, 1 is red and 2 is green. Most palette cases rely on this order.
const std::vector<uint32_t> ThreeColours = {0x000000, 0xFF0000, 0x00FF00};
constexpr Pixel Black = 0x000000, Red = 0xFF0000, Green = 0x00FF00;

struct PixelCase {
    const char* what;
    BmpLayout layout;
    // Take "8 bits bottom-up": the first stored row {1, 2, pad, pad} is the bottom row, red then
    // green, and the second row {2, 1} is the top. Listed from the top, that gives Green, Red,
    // Red, Green. With height -2 the same bytes give Red, Green, Green, Red.
    std::vector<Pixel> expected; // row by row from the top
};

// Lets test output name a case by its description instead of dumping its bytes.
void PrintTo(const PixelCase& c, std::ostream* os) {
    *os << c.what;
}

// Examples from the cases. With 1 bit, 0xA0 is 1010 0000, so three pixels give Red, Black, Red.
// With 4 bits, 0x12 then 0x00 gives Red, Green, Black. In 5-5-5, 0x7FFF has every channel at 31
// and must come out as 255, and 0x0421 has each channel at 1, which comes out as 8.
class BmpPixels : public testing::TestWithParam<PixelCase> {};

// RLE8 trace, rows counted from the bottom. {3, 1} paints red at x 0 to 2 of row 0, and {0, 0}
// ends the line. {0, 2, 1, 1} moves right 1 and up 1 to x 1 of row 2. {0, 3, 1, 2, 1, 0} is an
// absolute run of three plus a pad byte, and {0, 1} ends the picture. Row 1 stays black, so the
// top row reads Black, Red, Green, Red.
TEST_P(BmpPixels, DecodeToTheExpectedPixels) {
    // RLE4 trace. The absolute run {0, 3, 0x21, 0x20} gives nibbles 2, 1, 2 on the bottom row and
    // already ends on a word. After the end of line, the run {4, 0x12} alternates 1 and 2 across
    // the top row, so the top reads Red, Green, Red, Green.
    const PixelCase& c = GetParam();
    const Bitmap bitmap = DecodeBmp(MakeBmp(c.layout));
    // Asserting the count first stops the test before the loop could index past the end of
    // expected.
    ASSERT_EQ(std::size_t(bitmap.Width() * bitmap.Height()), c.expected.size());
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            EXPECT_EQ(bitmap.At(x, y), c.expected[std::size_t(y * bitmap.Width() + x)]) << x << "," << y;
}

// Rows are padded to 4 bytes and stored bottom-up unless the height is negative.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BmpPixels,
    testing::Values(
        PixelCase{"8 bits bottom-up",
                  {.palette = ThreeColours, .pixels = {1, 2, 0, 0, 2, 1, 0, 0}},
                  {Green, Red, Red, Green}},
        PixelCase{"8 bits top-down",
                  {.height = -2, .palette = ThreeColours, .pixels = {1, 2, 0, 0, 2, 1, 0, 0}},
                  {Red, Green, Green, Red}},
        PixelCase{"index past a short palette is black",
                  {.colorsUsed = 2, .palette = {0x000000, 0xFF0000}, .pixels = {1, 2, 0, 0, 2, 1, 0, 0}},
                  {Black, Red, Red, Black}},
        PixelCase{"1 bit, first pixel in the high bit",
                  {.width = 3,
                   .height = 1,
                   .bitCount = 1,
                   .palette = {0x000000, 0xFF0000},
                   .pixels = {0xA0, 0, 0, 0}},
                  {Red, Black, Red}},
        PixelCase{
            "4 bits",
            {.width = 3, .height = 1, .bitCount = 4, .palette = ThreeColours, .pixels = {0x12, 0x00, 0, 0}},
            {Red, Green, Black}},
        PixelCase{
            "core header with 3-byte entries",
            {.headerSize = 12, .width = 2, .height = 1, .palette = ThreeColours, .pixels = {2, 1, 0, 0}},
            {Green, Red}},
        PixelCase{"24 bits",
                  {.width = 1, .height = 2, .bitCount = 24, .pixels = {3, 2, 1, 0, 6, 5, 4, 0}},
                  {0x040506, 0x010203}},
        PixelCase{
            "32 bits", {.width = 1, .height = 1, .bitCount = 32, .pixels = {3, 2, 1, 0xFF}}, {0x010203}},
        PixelCase{"16 bits 5-5-5, white is 255",
                  {.width = 2, .height = 1, .bitCount = 16, .pixels = {0xFF, 0x7F, 0x21, 0x04}},
                  {0xFFFFFF, 0x080808}},
        PixelCase{"16 bits 5-6-5 bit fields",
                  {.width = 1,
                   .height = 1,
                   .bitCount = 16,
                   .compression = 3,
                   .masks = Masks(0xF800, 0x07E0, 0x001F),
                   .pixels = {0xE0, 0x07, 0, 0}},
                  {0x00FF00}},
        PixelCase{"32 bits bit fields in another order",
                  {.width = 1,
                   .height = 1,
                   .bitCount = 32,
                   .compression = 3,
                   .masks = Masks(0x000000FF, 0x0000FF00, 0x00FF0000),
                   .pixels = {0x11, 0x22, 0x33, 0}},
                  {0x112233}},
        PixelCase{"RLE8 runs, delta, absolute and end of line",
                  {.width = 4,
                   .height = 3,
                   .compression = 1,
                   .palette = ThreeColours,
                   .pixels = {3, 1, 0, 0, 0, 2, 1, 1, 0, 3, 1, 2, 1, 0, 0, 1}},
                  {Black, Red, Green, Red, Black, Black, Black, Black, Red, Red, Red, Black}},
        PixelCase{"RLE4 runs alternate nibbles, absolute runs pad to words",
                  {.width = 4,
                   .height = 2,
                   .bitCount = 4,
                   .compression = 2,
                   .palette = ThreeColours,
                   .pixels = {0, 3, 0x21, 0x20, 0, 0, 4, 0x12, 0, 1}},
                  {Red, Green, Red, Green, Green, Red, Green, Black}}));

// The layouts trip one check each. "masks cut off" asks for bit fields but writes no masks.
// "palette cut off" claims three colours with none present. "rows cut off" gives 7 of the 8 row
// bytes. "huge" asks for 100000 x 100000 = 10^10 pixels.
struct BrokenCase {
    const char* what;
    BmpLayout layout;
    // Matched as a substring of the error message, so a case names only the distinguishing phrase.
    const char* message;
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.what;
}

class BrokenBmp : public testing::TestWithParam<BrokenCase> {};

// RLE traces. In a 2-wide picture, {3, 1} runs one pixel past the row. With height 1, {0, 0} moves
// to row 1 before {1, 1} paints there. The delta {0, 2, 5, 0} moves to x 5. A stream with no {0,
// 1} end marker, or an absolute run of four with two bytes left, ends early.
TEST_P(BrokenBmp, IsRejectedWithItsReason) {
    const BrokenCase& c = GetParam();
    try {
        DecodeBmp(MakeBmp(c.layout));
        // Reached only when DecodeBmp returns normally.
        FAIL() << c.what << " was accepted";
    } catch (const BmpError& error) {
        // An exception of any other type is not caught here, so it also fails the test.
        EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.Message();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Headers, BrokenBmp,
    testing::Values(
        BrokenCase{"header size 64", {.headerSize = 64}, "unknown information header size 64"},
        BrokenCase{"zero width", {.width = 0}, "size 0 x 2"},
        BrokenCase{"negative width", {.width = -2}, "size -2 x 2"},
        BrokenCase{"zero height", {.height = 0}, "size 2 x 0"},
        BrokenCase{"huge", {.width = 100000, .height = 100000}, "too large"},
        BrokenCase{"3 bits", {.bitCount = 3}, "3 bits per pixel, compression 0"},
        BrokenCase{"RLE8 with 4 bits", {.bitCount = 4, .compression = 1}, "4 bits per pixel, compression 1"},
        BrokenCase{"JPEG", {.bitCount = 24, .compression = 4}, "compression 4"},
        BrokenCase{"bit fields with 24 bits", {.bitCount = 24, .compression = 3}, "compression 3"},
        BrokenCase{
            "scattered mask", {.bitCount = 16, .compression = 3, .masks = Masks(0x5, 0, 0)}, "one run"},
        BrokenCase{"masks cut off", {.bitCount = 32, .compression = 3}, "masks run past"},
        BrokenCase{"palette cut off", {.colorsUsed = 3}, "palette runs past"},
        BrokenCase{"rows cut off",
                   {.palette = ThreeColours, .pixels = {1, 2, 0, 0, 2, 1, 0}},
                   "pixel data runs past"},
        BrokenCase{"RLE top-down", {.height = -2, .compression = 1}, "top-down"},
        BrokenCase{"RLE run past the row",
                   {.compression = 1, .palette = ThreeColours, .pixels = {3, 1, 0, 1}},
                   "outside the picture"},
        BrokenCase{"RLE row past the top",
                   {.height = 1, .compression = 1, .palette = ThreeColours, .pixels = {0, 0, 1, 1, 0, 1}},
                   "outside the picture"},
        BrokenCase{"RLE delta out of the picture",
                   {.compression = 1, .palette = ThreeColours, .pixels = {0, 2, 5, 0, 1, 1, 0, 1}},
                   "outside the picture"},
        BrokenCase{"RLE without its end",
                   {.compression = 1, .palette = ThreeColours, .pixels = {2, 1, 0, 0, 2, 1}},
                   "ends before"},
        BrokenCase{"RLE absolute run cut off",
                   {.compression = 1, .palette = ThreeColours, .pixels = {0, 4, 1, 1}},
                   "ends before"}));

// The valid file is 14 + 40 + 12 + 8 = 74 bytes. Each prefix tried stops short of the headers or
// inside them.
TEST(BmpFile, SignatureAndLengthAreChecked) {
    std::vector<uint8_t> file = MakeBmp({.palette = ThreeColours, .pixels = std::vector<uint8_t>(8)});
    EXPECT_NO_THROW(DecodeBmp(file));
    for (std::size_t length : {0, 5, 17, 40})
        EXPECT_THROW(DecodeBmp(std::span(file).first(length)), BmpError) << length;
    // The data offset now points one byte past the end of the file.
    StoreU32(&file[10], uint32_t(file.size() + 1));
    EXPECT_THROW(DecodeBmp(file), BmpError);
    // Only the signature changes here, so the rejection is due to "BA" in place of "BM".
    file[1] = 'A';
    EXPECT_THROW(DecodeBmp(file), BmpError);
}

TEST(BmpFile, TwentyFourBitFilesRoundTrip) {
    // Widths 1 to 5 make the 3-byte-per-pixel rows leave every remainder mod 4 (3, 2, 1, 0, 3), so
    // each amount of row padding is written and read back.
    for (int width = 1; width <= 5; ++width) {
        // No channel carries into the next. The largest value, at x = 4 and y = 2, is 0x50A0F +
        // 0x80A0C0 = 0x85AACF.
        Bitmap bitmap(width, 3, PixelFormat::Bits24);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                bitmap.Set(x, y, Pixel(0x10203 * (x + 1) + 0x405060 * y));
        const Bitmap decoded = DecodeBmp(EncodeBmp24(bitmap));
        EXPECT_EQ(decoded, bitmap) << width;
        EXPECT_EQ(decoded.Format(), PixelFormat::Bits24);
    }
}

} // namespace
} // namespace fundara::platform
