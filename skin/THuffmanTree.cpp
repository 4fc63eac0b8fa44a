// Canonical codes as in RFC 1951 section 3.2.2: codes of one length are consecutive numbers in
// symbol order, and each length's first code follows the last code of the shorter lengths.
#include "skin/THuffmanTree.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace fundara::skin {

namespace {

constexpr std::array<uint8_t, 256> ReversedBytes = [] {
    std::array<uint8_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned reversed = 0;
        for (unsigned bit = 0; bit < 8; ++bit)
            reversed |= ((i >> bit) & 1u) << (7 - bit);
        table[i] = uint8_t(reversed);
    }
    return table;
}();

// The low `length` bits of `code`, in reverse order.
uint32_t Reverse(uint32_t code, int length) {
    const uint32_t reversed16 = (uint32_t(ReversedBytes[code & 0xFF]) << 8) | ReversedBytes[(code >> 8) & 0xFF];
    return reversed16 >> (16 - length);
}

// The first code of each length, from the number of codes of each length.
std::array<uint32_t, 16> FirstCodes(std::array<uint32_t, 16> lengthCount, int lengthLimit) {
    std::array<uint32_t, 16> nextCode{};
    lengthCount[0] = 0;
    uint32_t code = 0;
    for (int bits = 1; bits <= lengthLimit; ++bits) {
        code = (code + lengthCount[std::size_t(bits - 1)]) << 1;
        nextCode[std::size_t(bits)] = code;
    }
    return nextCode;
}

// Whether the codes fill the whole table exactly once. An over-subscribed code may leave entries
// out while others collide, so it is cleared first like an incomplete one.
bool Complete(const std::array<uint32_t, 16>& lengthCount, int maxLength) {
    uint64_t filled = 0;
    for (int length = 1; length <= maxLength; ++length)
        filled += uint64_t(lengthCount[std::size_t(length)]) << (maxLength - length);
    return filled == (uint64_t(1) << maxLength);
}

} // namespace

void THuffmanTree::Build(const uint8_t* lengths, int start, int count, int firstExtra, const uint8_t* extraBits) {
    std::array<uint32_t, 16> lengthCount{};
    maxLength_ = 0;
    for (int i = 0; i < count; ++i) {
        const int length = lengths[start + i];
        if (length > lengthLimit_)
            std::abort(); // the callers only pass lengths their alphabet allows
        ++lengthCount[std::size_t(length)];
        maxLength_ = std::max(maxLength_, length);
    }
    // A complete code fills every entry, so only an incomplete one needs the table cleared first.
    table_.resize(std::size_t(1) << maxLength_);
    if (!Complete(lengthCount, maxLength_))
        std::fill(table_.begin(), table_.end(), NoCode);
    std::array<uint32_t, 16> nextCode = FirstCodes(lengthCount, lengthLimit_);
    for (int symbol = 0; symbol < count; ++symbol) {
        const int length = lengths[start + symbol];
        if (length == 0)
            continue;
        const uint32_t extra = symbol >= firstExtra ? extraBits[symbol - firstExtra] : 0;
        const uint32_t entry = uint32_t(symbol) | (uint32_t(length) << 16) | (extra << 24);
        for (std::size_t r = Reverse(nextCode[std::size_t(length)]++, length); r < table_.size(); r += 1u << length)
            table_[r] = entry;
    }
}

} // namespace fundara::skin
