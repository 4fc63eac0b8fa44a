/*
 * Keeps three 32-bit keys that each plain byte stirs in order: a CRC-32 step on the byte, a
 * multiply-and-add on the first key's low byte, and a CRC-32 step on the second key's top byte.
 * The constructor feeds the password through the same step.
 */
#include "skin/TraditionalCipher.h"

#include <array>

namespace fundara::skin {

namespace {

// Reflected CRC-32 table, one entry per value of the low byte.
constexpr std::array<uint32_t, 256> CrcTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

} // namespace

uint32_t Crc32Update(uint32_t crc, uint8_t byte) {
    // Folds one byte into the low byte of the CRC and shifts the rest right by eight.
    return CrcTable[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
}

TraditionalCipher::TraditionalCipher(std::string_view password) {
    for (char c : password)
        Update(uint8_t(c));
}

void TraditionalCipher::Update(uint8_t plain) {
    keys_[0] = Crc32Update(keys_[0], plain);
    keys_[1] = (keys_[1] + (keys_[0] & 0xFFu)) * 0x08088405u + 1u;
    keys_[2] = Crc32Update(keys_[2], uint8_t(keys_[1] >> 24));
}

} // namespace fundara::skin
