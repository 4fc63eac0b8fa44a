#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fundara::tools {

// One archive entry as it will be stored: its Deflate data and what the central directory says.
struct ArchiveEntry {
    std::string name;
    std::vector<uint8_t> compressed;
    uint32_t crc = 0;
    uint32_t uncompressedSize = 0;
};

// Compresses data with zlib into an entry.
ArchiveEntry DeflateEntry(const std::string& name, std::span<const uint8_t> data);

// A skin archive holding the entry: "SK" signature, method Deflate, no extra fields, no comments.
// With a password the entry is encrypted traditionally and its check byte is the CRC's high byte
// (flag bit 3 clear).
std::vector<uint8_t> WriteSkinArchive(const ArchiveEntry& entry, const std::string& password);

} // namespace fundara::tools
