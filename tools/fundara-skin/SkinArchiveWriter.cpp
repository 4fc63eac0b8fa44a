/*
 * Writes a one-entry ZIP-style skin archive. DeflateEntry compresses the data as raw Deflate at
 * level 9 and records its CRC-32 and size. WriteSkinArchive lays out a local header, the stored
 * bytes, one central directory entry and the end record. With a non-empty password, the stored
 * bytes are encrypted with the traditional cipher behind a 12-byte header. The archive differs
 * from a plain ZIP in its first two bytes, 'SK' instead of 'PK'.
 */
#include "SkinArchiveWriter.h"

#include "platform/LittleEndian.h"
#include "skin/TraditionalCipher.h"

#include <random>
#include <stdexcept>
#include <zlib.h>

namespace fundara::tools {

namespace {

using platform::StoreU16;
using platform::StoreU32;

// Fields shared by the local header (from offset 4) and the central entry (from offset 6).
void StoreCommonFields(uint8_t* at, const ArchiveEntry& entry, bool encrypted, uint32_t storedSize) {
    StoreU16(at, 20);                    // version needed
    StoreU16(at + 2, encrypted ? 1 : 0); // flags
    StoreU16(at + 4, 8);                 // Deflate
    StoreU16(at + 6, 0);                 // time
    StoreU16(at + 8, 0x21);              // date: 1980-01-01
    StoreU32(at + 10, entry.crc);
    StoreU32(at + 14, storedSize);
    StoreU32(at + 18, entry.uncompressedSize);
    StoreU16(at + 22, uint16_t(entry.name.size()));
}

// The 12-byte encryption header is 11 random bytes followed by the CRC's top byte, which a reader
// decrypts to check the password. The compressed bytes follow through the same cipher state, so
// the order of these calls matters.
std::vector<uint8_t> Encrypted(const ArchiveEntry& entry, const std::string& password) {
    skin::TraditionalCipher cipher(password);
    std::random_device random;
    std::vector<uint8_t> out;
    for (int i = 0; i < 11; ++i)
        out.push_back(cipher.Encrypt(uint8_t(random())));
    out.push_back(cipher.Encrypt(uint8_t(entry.crc >> 24)));
    for (uint8_t byte : entry.compressed)
        out.push_back(cipher.Encrypt(byte));
    return out;
}

// Adds a zeroed fixed header followed by the name. Fields left unset, such as the extra field and
// comment lengths, stay zero.
void Append(std::vector<uint8_t>& out, std::size_t fixedSize, const std::string& name) {
    out.resize(out.size() + fixedSize);
    out.insert(out.end(), name.begin(), name.end());
}

} // namespace

ArchiveEntry DeflateEntry(const std::string& name, std::span<const uint8_t> data) {
    z_stream stream{};
    // Window bits of -15 give raw Deflate without a zlib wrapper, as ZIP entries need; 9 is the
    // memory level.
    if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib cannot start compressing");
    // The buffer starts at deflateBound's size and is later cut to the real length. The CRC and
    // size describe the uncompressed data.
    ArchiveEntry entry{name, std::vector<uint8_t>(deflateBound(&stream, uLong(data.size()))),
                       uint32_t(crc32(0, data.data(), uInt(data.size()))), uint32_t(data.size())};
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = uInt(data.size());
    stream.next_out = entry.compressed.data();
    stream.avail_out = uInt(entry.compressed.size());
    const int result = deflate(&stream, Z_FINISH);
    entry.compressed.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("zlib cannot compress the skin data");
    return entry;
}

std::vector<uint8_t> WriteSkinArchive(const ArchiveEntry& entry, const std::string& password) {
    const bool encrypted = !password.empty();
    // Both headers give the size of the stored bytes, which with encryption are 12 longer than the
    // compressed ones.
    const std::vector<uint8_t> stored = encrypted ? Encrypted(entry, password) : entry.compressed;
    std::vector<uint8_t> out;
    Append(out, 30, entry.name);
    out[0] = 'S';
    out[1] = 'K';
    // Completes the local header signature with the bytes 03 04.
    StoreU16(&out[2], 0x0403);
    StoreCommonFields(&out[4], entry, encrypted, uint32_t(stored.size()));
    out.insert(out.end(), stored.begin(), stored.end());
    const std::size_t central = out.size();
    Append(out, 46, entry.name);
    // The central entry holds its signature, a version-made-by of 20, then the shared fields from
    // offset 6. Its local header offset stays 0 because the entry starts the file.
    StoreU32(&out[central], 0x02014B50u);
    StoreU16(&out[central + 4], 20);
    StoreCommonFields(&out[central + 6], entry, encrypted, uint32_t(stored.size()));
    const std::size_t end = out.size();
    out.resize(end + 22);
    StoreU32(&out[end], 0x06054B50u);
    // The end record gives one entry on this disk and one in total, then the central directory's
    // size and offset.
    StoreU16(&out[end + 8], 1);
    StoreU16(&out[end + 10], 1);
    StoreU32(&out[end + 12], uint32_t(end - central));
    StoreU32(&out[end + 16], uint32_t(central));
    return out;
}

} // namespace fundara::tools
