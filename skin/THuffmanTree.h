#pragma once

#include <cstdint>
#include <vector>

namespace fundara::skin {

// A canonical Huffman code as one flat table: the next MaxLength bits of the input, least
// significant bit first, index the entry of the code they start with. Codes are stored bit-reversed
// at every index whose low bits they fill, so decoding a symbol is one lookup, never a tree walk.
class THuffmanTree {
public:
    // Bits 0-15 symbol, 16-23 code length, 24-31 extra bits after the code.
    static constexpr uint32_t NoCode = 0xFFFFFFFFu;

    explicit THuffmanTree(int lengthLimit) : lengthLimit_(lengthLimit) {}

    // Builds from lengths[start .. start + count); symbols from firstExtra on carry the extra-bit
    // count extraBits[symbol - firstExtra]. Lengths must not exceed the limit. A code that is not
    // complete leaves entries NoCode; one that is over-subscribed overwrites entries: both are
    // only noticed when the data reaches such an entry, which is what a decoder needs.
    void Build(const uint8_t* lengths, int start, int count, int firstExtra, const uint8_t* extraBits);

    uint32_t Lookup(uint32_t index) const { return table_[index]; }
    const uint32_t* Table() const { return table_.data(); }
    int MaxLength() const { return maxLength_; }

private:
    int lengthLimit_;
    int maxLength_ = 0;
    std::vector<uint32_t> table_{NoCode};
};

} // namespace fundara::skin
