/*
 * Builds a Deflate bit stream by hand in a byte vector, packing bits least significant first into
 * the last byte. Bits is the one primitive that the other writers build on. used_ counts the bits
 * filled in the last byte and starts at 8, so the first bit opens a new byte. CanonicalCodes gives
 * the codes a decoder derives from lengths, which DynamicHeader returns for writing a block's
 * data.
 */
#include "DeflateWriter.h"

namespace fundara::skin::test {

DeflateWriter& DeflateWriter::Bits(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        if (used_ == 8) {
            bytes_.push_back(0);
            used_ = 0;
        }
        // Example: Bits(5, 3) into a fresh byte sets bits 0 and 2 of it, giving 0b101.
        bytes_.back() = uint8_t(bytes_.back() | (((value >> i) & 1u) << used_++));
    }
    return *this;
}

DeflateWriter& DeflateWriter::Code(uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i)
        Bits((code >> i) & 1u, 1);
    return *this;
}

// Example: 'a' (97) becomes 0x30 + 97 = 0x91 in 8 bits, and 256 (end of block) becomes seven zero
// bits.
DeflateWriter& DeflateWriter::FixedSymbol(int symbol) {
    if (symbol < 144)
        return Code(uint32_t(0x30 + symbol), 8);
    if (symbol < 256)
        return Code(uint32_t(0x190 + symbol - 144), 9);
    if (symbol < 280)
        return Code(uint32_t(symbol - 256), 7);
    return Code(uint32_t(0xC0 + symbol - 280), 8);
}

DeflateWriter& DeflateWriter::Stored(bool final, const std::vector<uint8_t>& bytes) {
    Header(final, 0);
    // Marks the last byte full, so the length fields start on a byte boundary as stored blocks
    // require.
    used_ = 8;
    const uint16_t length = uint16_t(bytes.size());
    bytes_.insert(bytes_.end(),
                  {uint8_t(length), uint8_t(length >> 8), uint8_t(~length), uint8_t(~length >> 8)});
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

DeflateWriter::Codes DeflateWriter::DynamicHeader(bool final, const std::vector<int>& literalLengths,
                                                  const std::vector<int>& distanceLengths) {
    static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    std::vector<int> all = literalLengths;
    all.insert(all.end(), distanceLengths.begin(), distanceLengths.end());
    // Every length value used gets a 5-bit code.
    std::vector<int> codeLengthLengths(19, 0);
    for (int length : all)
        codeLengthLengths[std::size_t(length)] = 5;
    const auto codeLengthCodes = CanonicalCodes(codeLengthLengths);
    Header(final, 2)
        .Bits(uint32_t(literalLengths.size() - 257), 5)
        .Bits(uint32_t(distanceLengths.size() - 1), 5);
    Bits(15, 4);
    for (int symbol : order)
        Bits(uint32_t(codeLengthLengths[std::size_t(symbol)]), 3);
    for (int length : all)
        Code(codeLengthCodes[std::size_t(length)], 5);
    return {CanonicalCodes(literalLengths), CanonicalCodes(distanceLengths)};
}

std::vector<uint8_t> DeflateWriter::Finish() {
    return bytes_;
}

std::vector<uint32_t> CanonicalCodes(const std::vector<int>& lengths) {
    std::vector<uint32_t> count(16), next(16), codes(lengths.size());
    for (int length : lengths)
        ++count[std::size_t(length)];
    // Without this, zero-length symbols would be counted and shift the codes of the real ones.
    count[0] = 0;
    for (std::size_t bits = 1; bits < 16; ++bits)
        next[bits] = (next[bits - 1] + count[bits - 1]) << 1;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        if (lengths[i] != 0)
            codes[i] = next[std::size_t(lengths[i])]++;
    return codes;
}

} // namespace fundara::skin::test
