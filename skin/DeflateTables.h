#pragma once

// The constant tables of RFC 1951 section 3.2.5. The extra-bit tables run to the end of each
// alphabet (symbols 285 to 287 and distances 30 and 31 carry 0), so that every symbol a tree can
// hold has an entry; the decoder itself refuses the symbols no valid stream uses.
#include <array>
#include <cstdint>

namespace fundara::skin {

constexpr int FirstLengthSymbol = 257;
constexpr int EndOfBlock = 256;
constexpr int LongestMatchSymbol = 285;
constexpr int DistanceSymbols = 30;

constexpr std::array<uint8_t, 31> LengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,
                                                     3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0, 0, 0};
constexpr std::array<uint16_t, 28> LengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11, 13,  15,  17,  19,  23,
                                                 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227};
constexpr std::array<uint8_t, 32> DistanceExtraBits = {
    0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 0, 0};
constexpr std::array<uint16_t, 30> DistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 19> CodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                     11, 4,  12, 3, 13, 2, 14, 1, 15};

constexpr uint32_t Mask(unsigned bits) {
    return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
}

} // namespace fundara::skin
