// A bitmap file starts with a 14-byte file header ("BM", file size, pixel data offset), then an
// information header whose size tells its version: 12 bytes for the old core header (16-bit
// width and height, 3-byte palette entries), 40 for the common one, 52 and 56 when the colour
// masks are part of it, 108 and 124 for the versions with colour space data. The colour masks of a
// 40-byte header follow it; the palette follows the header and masks. Only the fields that change
// the pixels are read: sizes, resolution and the file size field are not trusted for anything.
#include "platform/gdi/BmpHeader.h"

#include "platform/LittleEndian.h"
#include "platform/gdi/BmpCodec.h"

#include <algorithm>
#include <bit>
#include <string>

namespace fundara::platform {

namespace {

constexpr std::size_t FileHeaderSize = 14;
// The program's pictures are small. The bound matters for run-length data, where a few bytes can
// describe any size, so a tiny file could otherwise demand a huge picture.
constexpr int64_t MaxPixels = int64_t(1) << 22;

void Require(bool condition, const std::string& problem) {
    if (!condition)
        throw BmpError("Invalid bitmap: " + problem);
}

bool KnownHeaderSize(uint32_t size) {
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool KnownLayout(int bitCount, BmpCompression compression) {
    switch (compression) {
    case BmpCompression::Rgb:
        return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
               bitCount == 32;
    case BmpCompression::Rle8:
        return bitCount == 8;
    case BmpCompression::Rle4:
        return bitCount == 4;
    case BmpCompression::BitFields:
        return bitCount == 16 || bitCount == 32;
    }
    return false;
}

void ReadGeometry(const uint8_t* info, uint32_t headerSize, BmpHeader& header) {
    int64_t width = 0;
    int64_t height = 0;
    uint32_t planes = 0;
    uint32_t compression = 0;
    if (headerSize == 12) {
        width = LoadU16(info + 4);
        height = LoadU16(info + 6);
        planes = LoadU16(info + 8);
        header.bitCount = LoadU16(info + 10);
    } else {
        width = int32_t(LoadU32(info + 4));
        height = int32_t(LoadU32(info + 8));
        planes = LoadU16(info + 12);
        header.bitCount = LoadU16(info + 14);
        compression = LoadU32(info + 16);
    }
    Require(planes == 1, "plane count " + std::to_string(planes) + " is not 1");
    Require(width > 0 && height != 0, "size " + std::to_string(width) + " x " + std::to_string(height));
    header.topDown = height < 0;
    height = height < 0 ? -height : height;
    Require(width * height <= MaxPixels,
            "picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is too large");
    header.width = int(width);
    header.height = int(height);
    header.compression = BmpCompression(compression);
    Require(KnownLayout(header.bitCount, header.compression),
            "unsupported layout: " + std::to_string(header.bitCount) + " bits per pixel, compression " +
                std::to_string(compression));
    Require(!header.topDown || compression == 0 || compression == 3, "compressed picture stored top-down");
}

bool Contiguous(uint32_t mask) {
    const uint32_t shifted = mask >> std::countr_zero(mask | 0x80000000u);
    return (shifted & (shifted + 1)) == 0;
}

// Returns where the palette starts.
std::size_t ReadMasks(std::span<const uint8_t> file, uint32_t headerSize, BmpHeader& header) {
    const std::size_t headerEnd = FileHeaderSize + headerSize;
    if (header.compression != BmpCompression::BitFields) {
        header.masks = header.bitCount == 16 ? std::array<uint32_t, 3>{0x7C00, 0x03E0, 0x001F}
                                             : std::array<uint32_t, 3>{0xFF0000, 0x00FF00, 0x0000FF};
        return headerEnd;
    }
    const std::size_t at = headerSize == 40 ? headerEnd : FileHeaderSize + 40;
    Require(at + 12 <= file.size(), "colour masks run past the end of the file");
    for (std::size_t i = 0; i < 3; ++i) {
        header.masks[i] = LoadU32(file.data() + at + 4 * i);
        Require(Contiguous(header.masks[i]), "colour mask is not one run of bits");
    }
    return headerSize == 40 ? headerEnd + 12 : headerEnd;
}

std::size_t PaletteCount(const uint8_t* info, uint32_t headerSize, const BmpHeader& header, std::size_t at) {
    const std::size_t full = std::size_t(1) << header.bitCount;
    if (headerSize == 12) {
        // The core header has no colour count: the palette fills the room before the pixels.
        const std::size_t room = header.dataOffset > at ? (header.dataOffset - at) / 3 : full;
        return std::min(full, room);
    }
    const std::size_t used = LoadU32(info + 32);
    return used == 0 ? full : std::min(full, used);
}

void ReadPalette(std::span<const uint8_t> file, uint32_t headerSize, BmpHeader& header, std::size_t at) {
    if (header.bitCount > 8)
        return;
    const std::size_t entrySize = headerSize == 12 ? 3 : 4;
    const std::size_t count = PaletteCount(file.data() + FileHeaderSize, headerSize, header, at);
    Require(at + count * entrySize <= file.size(), "palette runs past the end of the file");
    for (std::size_t i = 0; i < count; ++i) {
        const uint8_t* entry = file.data() + at + i * entrySize;
        header.palette.push_back(Pixel(entry[0]) | (Pixel(entry[1]) << 8) | (Pixel(entry[2]) << 16));
    }
}

} // namespace

BmpHeader ParseBmpHeader(std::span<const uint8_t> file) {
    Require(file.size() >= FileHeaderSize + 4,
            "file of " + std::to_string(file.size()) + " bytes is too short");
    Require(file[0] == 'B' && file[1] == 'M', "no \"BM\" signature");
    const uint32_t headerSize = LoadU32(file.data() + FileHeaderSize);
    Require(KnownHeaderSize(headerSize), "unknown information header size " + std::to_string(headerSize));
    Require(FileHeaderSize + headerSize <= file.size(), "information header runs past the end of the file");
    BmpHeader header;
    header.dataOffset = LoadU32(file.data() + 10);
    Require(header.dataOffset <= file.size(), "pixel data offset is past the end of the file");
    ReadGeometry(file.data() + FileHeaderSize, headerSize, header);
    ReadPalette(file, headerSize, header, ReadMasks(file, headerSize, header));
    return header;
}

} // namespace fundara::platform
