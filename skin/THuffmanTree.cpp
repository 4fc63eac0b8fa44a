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
    const uint32_t reversed16 =
        (uint32_t(ReversedBytes[code & 0xFF]) << 8) | ReversedBytes[(code >> 8) & 0xFF];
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

// Lists the symbols in canonical order: by code length, then by symbol.
void SortByLength(const uint8_t* lengths, int count, const std::array<uint32_t, 16>& lengthCount,
                  uint16_t* sorted) {
    std::array<uint32_t, 16> position{};
    for (std::size_t length = 2; length < 16; ++length)
        position[length] = position[length - 1] + lengthCount[length - 1];
    for (int symbol = 0; symbol < count; ++symbol)
        if (lengths[symbol] != 0)
            sorted[position[lengths[symbol]]++] = uint16_t(symbol);
}

} // namespace

// The table grows by doubling: once the codes of one length are placed in a table of 2^length
// entries, copying it behind itself places each of them at every index whose low bits it fills.
// That makes every entry one store or part of one copy, which matters as each dynamic block builds
// its tables anew. Indices no code reaches keep the NoCode the table started with.
void THuffmanTree::Build(const uint8_t* lengths, int start, int count, int firstExtra,
                         const uint8_t* extraBits) {
    std::array<uint32_t, 16> lengthCount{};
    std::array<uint16_t, 320> byLength{};
    if (count > int(byLength.size()))
        std::abort(); // the callers only pass counts and lengths their alphabet allows
    maxLength_ = 0;
    for (int i = 0; i < count; ++i) {
        const int length = lengths[start + i];
        if (length > lengthLimit_)
            std::abort();
        ++lengthCount[std::size_t(length)];
        maxLength_ = std::max(maxLength_, length);
    }
    SortByLength(lengths + start, count, lengthCount, byLength.data());
    table_.resize(std::size_t(1) << maxLength_);
    table_[0] = NoCode;
    std::array<uint32_t, 16> nextCode = FirstCodes(lengthCount, lengthLimit_);
    std::size_t filled = 1;
    for (std::size_t length = 1, next = 0; length <= std::size_t(maxLength_); ++length) {
        std::copy_n(table_.begin(), filled, table_.begin() + long(filled));
        filled *= 2;
        for (uint32_t k = 0; k < lengthCount[length]; ++k) {
            const int symbol = byLength[next++];
            const uint32_t extra = symbol >= firstExtra ? extraBits[symbol - firstExtra] : 0;
            table_[Reverse(nextCode[length]++, int(length))] =
                uint32_t(symbol) | uint32_t(length << 16) | (extra << 24);
        }
    }
}

} // namespace fundara::skin
