#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace fundara::skin::test {

// A raw Deflate stream made by zlib.
std::vector<uint8_t> ZlibDeflate(const std::vector<uint8_t>& data, int level, int strategy);
// A raw Deflate stream whose parts zlib compresses at different levels and strategies, so that
// stored, fixed and dynamic blocks follow each other.
std::vector<uint8_t> ZlibDeflateMixed(const std::vector<uint8_t>& data);
// zlib's reading of a raw Deflate stream: its output when it reaches the end of the final block.
std::optional<std::vector<uint8_t>> ZlibInflate(const std::vector<uint8_t>& stream);

} // namespace fundara::skin::test
