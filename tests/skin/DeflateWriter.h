#pragma once

#include <cstdint>
#include <vector>

namespace fundara::skin::test {

// Writes Deflate bits by hand, for streams no compressor would make.
class DeflateWriter {
public:
    // `count` bits of `value`, least significant first (header fields and extra bits).
    DeflateWriter& Bits(uint32_t value, int count);
    // A Huffman code, most significant bit first.
    DeflateWriter& Code(uint32_t code, int length);
    // Symbols of the fixed codes.
    DeflateWriter& FixedSymbol(int symbol);
    DeflateWriter& FixedDistance(int symbol) { return Code(uint32_t(symbol), 5); }
    // A block header: the final-block bit and the type.
    DeflateWriter& Header(bool final, int type) { return Bits(final ? 1 : 0, 1).Bits(uint32_t(type), 2); }
    // A whole stored block, aligned first.
    DeflateWriter& Stored(bool final, const std::vector<uint8_t>& bytes);
    // A dynamic block's header sending these lengths one by one (no repeat codes); returns the
    // codes of both trees for the block's data.
    struct Codes {
        std::vector<uint32_t> literals, distances;
    };
    Codes DynamicHeader(bool final, const std::vector<int>& literalLengths,
                        const std::vector<int>& distanceLengths);
    std::vector<uint8_t> Finish();

private:
    std::vector<uint8_t> bytes_;
    int used_ = 8; // bits used in the last byte
};

// The canonical codes of RFC 1951 section 3.2.2 for the given lengths.
std::vector<uint32_t> CanonicalCodes(const std::vector<int>& lengths);

} // namespace fundara::skin::test
