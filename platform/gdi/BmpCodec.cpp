// Uncompressed pixel rows are padded to a multiple of 4 bytes and stored bottom-up unless the
// height is negative. Palette pictures pack indices from the most significant bit; an index past
// the palette reads as black. 16- and 32-bit pixels are split by their colour masks, and each
// channel is scaled to 8 bits by rounding (v * 255 / max), so that 5-bit white becomes 255.
#include "platform/gdi/BmpCodec.h"

#include "platform/LittleEndian.h"
#include "platform/gdi/BmpHeader.h"
#include "platform/gdi/BmpRle.h"

#include <bit>

namespace fundara::platform {

namespace {

// Where one colour mask sits in a pixel and how wide it is. OR-ing in the top bit keeps
// countr_zero below 32 for a zero mask, so the shift stays defined; a zero mask gets max 0, and
// Expand then answers 0.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint64_t max = 0;

    explicit Channel(uint32_t m) : mask(m), shift(std::countr_zero(m | 0x80000000u)), max(m >> shift) {}
    Pixel Expand(uint32_t value) const {
        // Scales the field to 0..255 with rounding. For the mask 0x7C00 (shift 10, max 31), a
        // field of 31 gives (7905 + 15) / 31 = 255, and a field of 16 gives (4080 + 15) / 31 =
        // 132.
        return max == 0 ? 0 : Pixel(((((value & mask) >> shift) * 255u) + max / 2) / max);
    }
};

struct Channels {
    Channel red, green, blue;
    explicit Channels(const std::array<uint32_t, 3>& masks)
        : red(masks[0]), green(masks[1]), blue(masks[2]) {}
    Pixel Split(uint32_t value) const {
        // Packs the channels as 0xRRGGBB, the same layout that the 24-bit path builds from its
        // blue, green and red bytes.
        return (red.Expand(value) << 16) | (green.Expand(value) << 8) | blue.Expand(value);
    }
};

void DecodeIndexedRow(const uint8_t* src, const BmpHeader& header, Pixel* out) {
    const int bits = header.bitCount;
    const unsigned indexMask = (1u << bits) - 1;
    for (int x = 0; x < header.width; ++x) {
        const int bit = x * bits;
        // At 4 bits, x = 3 starts at bit 12, so byte 1 is shifted by 8 - 4 - 4 = 0 and its low
        // nibble is the index. At 1 bit, x = 0 takes bit 7 of byte 0.
        const std::size_t index = (src[bit / 8] >> (8 - bits - bit % 8)) & indexMask;
        out[x] = index < header.palette.size() ? header.palette[index] : 0;
    }
}

void DecodeRow(const uint8_t* src, const BmpHeader& header, const Channels& channels, Pixel* out) {
    switch (header.bitCount) {
    case 16:
        for (int x = 0; x < header.width; ++x)
            out[x] = channels.Split(LoadU16(src + 2 * x));
        return;
    case 24:
        for (int x = 0; x < header.width; ++x, src += 3)
            out[x] = Pixel(src[0]) | (Pixel(src[1]) << 8) | (Pixel(src[2]) << 16);
        return;
    case 32:
        for (int x = 0; x < header.width; ++x)
            out[x] = channels.Split(LoadU32(src + 4 * x));
        return;
    // Only 1, 4 and 8 bits per pixel reach this case, since the header parser accepts no other
    // uncompressed depth.
    default:
        DecodeIndexedRow(src, header, out);
    }
}

std::size_t RowStride(const BmpHeader& header) {
    // Rounds each row's bits up to whole 32-bit words: 3 pixels at 24 bits take (72 + 31) / 32 * 4
    // = 12 bytes, and 5 pixels at 1 bit take 4.
    return (std::size_t(header.width) * std::size_t(header.bitCount) + 31) / 32 * 4;
}

void DecodeRows(std::span<const uint8_t> data, const BmpHeader& header, Bitmap& out) {
    const std::size_t stride = RowStride(header);
    const Channels channels(header.masks);
    for (int y = 0; y < header.height; ++y) {
        // Unless the picture is topDown, the first stored row fills the last picture row.
        const int row = header.topDown ? y : header.height - 1 - y;
        DecodeRow(data.data() + std::size_t(y) * stride, header, channels, out.Row(row));
    }
}

constexpr std::size_t EncodedHeadersSize = 14 + 40;

// Fields left unwritten, among them compression and the palette colour count, stay 0 from the
// vector's zero fill. The positive height marks the rows as bottom-up.
void WriteHeaders(const Bitmap& bitmap, std::size_t stride, std::vector<uint8_t>& file) {
    file[0] = 'B';
    file[1] = 'M';
    StoreU32(&file[2], uint32_t(file.size()));
    StoreU32(&file[10], uint32_t(EncodedHeadersSize));
    StoreU32(&file[14], 40);
    StoreU32(&file[18], uint32_t(bitmap.Width()));
    StoreU32(&file[22], uint32_t(bitmap.Height()));
    StoreU16(&file[26], 1);
    StoreU16(&file[28], 24);
    StoreU32(&file[34], uint32_t(stride * std::size_t(bitmap.Height())));
}

} // namespace

Bitmap DecodeBmp(std::span<const uint8_t> file) {
    const BmpHeader header = ParseBmpHeader(file);
    const bool runLength =
        header.compression == BmpCompression::Rle4 || header.compression == BmpCompression::Rle8;
    // ParseBmpHeader has already checked dataOffset against the file size, so this subspan stays
    // in range.
    const auto data = file.subspan(header.dataOffset);
    // Checked before the picture is made, so that a short file never costs a large allocation.
    if (!runLength && RowStride(header) * std::size_t(header.height) > data.size())
        throw BmpError("Invalid bitmap: pixel data runs past the end of the file");
    Bitmap out(header.width, header.height,
               header.bitCount == 32 ? PixelFormat::Bits32 : PixelFormat::Bits24);
    if (runLength)
        DecodeBmpRle(data, header, out);
    else
        DecodeRows(data, header, out);
    return out;
}

std::vector<uint8_t> EncodeBmp24(const Bitmap& bitmap) {
    // A row of 5 pixels takes 15 bytes, rounded up to 16.
    const std::size_t stride = (std::size_t(bitmap.Width()) * 3 + 3) / 4 * 4;
    std::vector<uint8_t> file(EncodedHeadersSize + stride * std::size_t(bitmap.Height()));
    WriteHeaders(bitmap, stride, file);
    for (int y = 0; y < bitmap.Height(); ++y) {
        // Picture row y goes to stored row height - 1 - y, so the file comes out bottom-up.
        uint8_t* row = &file[EncodedHeadersSize + std::size_t(bitmap.Height() - 1 - y) * stride];
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Pixel p = bitmap.At(x, y);
            row[3 * x] = uint8_t(p);
            row[3 * x + 1] = uint8_t(p >> 8);
            row[3 * x + 2] = uint8_t(p >> 16);
        }
    }
    return file;
}

} // namespace fundara::platform
