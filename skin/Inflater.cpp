// Deflate data is a run of blocks, each starting with a final-block bit and a two-bit type:
// stored (a byte-aligned length and that many bytes), compressed with the fixed codes of RFC 1951
// section 3.2.6, or compressed with codes sent at the block's start (section 3.2.7). Compressed
// data is literals, an end-of-block symbol, and matches: a length symbol and a distance symbol,
// each followed by extra bits, copying earlier output.
//
// The decoder trusts nothing it reads. Every looked-up entry, symbol, distance and repeat is
// checked where it is used, so broken data ends the run with an InflateError; it never reads or
// writes outside a table or a buffer, and every step consumes input, so it cannot loop forever.
// Left unchecked on purpose: a stored block's NLEN, and whether a code is complete (an unused
// entry is only an error when the data reaches it).
#include "skin/Inflater.h"

#include "platform/LittleEndian.h"
#include "skin/BitReader.h"
#include "skin/DeflateTables.h"
#include "skin/OutputWindow.h"
#include "skin/THuffmanTree.h"

#include <algorithm>

namespace fundara::skin {

namespace {

struct FixedTrees {
    THuffmanTree literals{15};
    THuffmanTree distances{15};

    FixedTrees() {
        std::array<uint8_t, 288> lengths{};
        std::fill(lengths.begin(), lengths.begin() + 144, uint8_t(8));
        std::fill(lengths.begin() + 144, lengths.begin() + 256, uint8_t(9));
        std::fill(lengths.begin() + 256, lengths.begin() + 280, uint8_t(7));
        std::fill(lengths.begin() + 280, lengths.end(), uint8_t(8));
        literals.Build(lengths.data(), 0, 288, FirstLengthSymbol, LengthExtraBits.data());
        std::array<uint8_t, 32> distanceLengths;
        distanceLengths.fill(5);
        distances.Build(distanceLengths.data(), 0, 32, 0, DistanceExtraBits.data());
    }
};

const FixedTrees& Fixed() {
    static const FixedTrees trees;
    return trees;
}

[[noreturn, gnu::cold, gnu::noinline]] void Fail(const char* problem) {
    throw InflateError(problem);
}

// The one check of the data: every broken invariant of a stream ends here.
inline void Require(bool condition, const char* problem) {
    if (!condition) [[unlikely]]
        Fail(problem);
}

// The tables of one block's codes, with the masks that take an index from peeked bits.
struct Codes {
    const uint32_t* literals;
    uint32_t literalMask;
    const uint32_t* distances;
    uint32_t distanceMask;
};

// What a match may reach back to: the window's start and the bytes written out before it.
struct History {
    const uint8_t* start;
    std::size_t produced;
};

template <typename Bits> unsigned DecodeDistance(Bits& bits, const Codes& codes) {
    const uint64_t peeked = bits.Peek();
    const uint32_t entry = codes.distances[uint32_t(peeked) & codes.distanceMask];
    Require(entry != THuffmanTree::NoCode, "distance code not in the code");
    const unsigned symbol = entry & 0xFFFF;
    Require(symbol < DistanceSymbols, "distance symbol 30 or 31");
    const unsigned codeLength = (entry >> 16) & 0xFF;
    const unsigned extra = entry >> 24;
    bits.Drop(codeLength + extra);
    return DistanceBase[symbol] + (uint32_t(peeked >> codeLength) & Mask(extra));
}

class Inflater {
public:
    Inflater(InflateSource& input, InflateSink& output) : reader_(input), sink_(output) {}

    void Run() {
        for (;;) {
            const bool final = reader_.GetBits(1) != 0;
            switch (reader_.GetBits(2)) {
            case 0:
                StoredBlock();
                break;
            case 1:
                DecodeData(Fixed().literals, Fixed().distances);
                break;
            case 2:
                DynamicBlock();
                break;
            default:
                throw InflateError("block type 3");
            }
            if (final) {
                reader_.CheckNotPastEnd();
                window_.WriteAll(sink_);
                return;
            }
        }
    }

private:
    void StoredBlock();
    void DynamicBlock();
    void ReadCodeLengths(uint8_t* lengths, unsigned total);
    void DecodeData(const THuffmanTree& literals, const THuffmanTree& distances);

    void WriteHalf() {
        reader_.CheckNotPastEnd();
        window_.WriteHalf(sink_);
    }

    BitReader reader_;
    OutputWindow window_;
    InflateSink& sink_;
    // One set of trees for every dynamic block: each block rebuilds them, reusing their tables.
    THuffmanTree codeLengths_{7};
    THuffmanTree literals_{15};
    THuffmanTree distances_{15};
};

void Inflater::StoredBlock() {
    reader_.AlignToByte();
    uint8_t header[4];
    reader_.ReadBytes(header, 4);
    std::size_t length = platform::LoadU16(header);
    while (length > 0) {
        const std::size_t piece = std::min({length, BitReader::BufferSize, window_.Room()});
        reader_.ReadBytes(window_.WritePosition(), piece);
        window_.Advance(piece);
        length -= piece;
        if (window_.Full())
            WriteHalf();
    }
}

void Inflater::DynamicBlock() {
    const unsigned literalCount = reader_.GetBits(5) + 257;
    const unsigned distanceCount = reader_.GetBits(5) + 1;
    const unsigned codeLengthCount = reader_.GetBits(4) + 4;
    Require(literalCount <= 286, "more than 286 literal/length codes");
    Require(distanceCount <= 30, "more than 30 distance codes");
    std::array<uint8_t, 19> codeLengthLengths{};
    for (unsigned i = 0; i < codeLengthCount; ++i)
        codeLengthLengths[CodeLengthOrder[i]] = uint8_t(reader_.GetBits(3));
    codeLengths_.Build(codeLengthLengths.data(), 0, 19, 19, nullptr);
    std::array<uint8_t, 318> lengths{};
    ReadCodeLengths(lengths.data(), literalCount + distanceCount);
    literals_.Build(lengths.data(), 0, int(literalCount), FirstLengthSymbol, LengthExtraBits.data());
    distances_.Build(lengths.data(), int(literalCount), int(distanceCount), 0, DistanceExtraBits.data());
    DecodeData(literals_, distances_);
}

void Inflater::ReadCodeLengths(uint8_t* lengths, unsigned total) {
    const uint32_t mask = Mask(unsigned(codeLengths_.MaxLength()));
    for (unsigned i = 0; i < total;) {
        const uint64_t peeked = reader_.Peek();
        const uint32_t entry = codeLengths_.Lookup(uint32_t(peeked) & mask);
        Require(entry != THuffmanTree::NoCode, "code length code not in the code");
        const unsigned symbol = entry & 0xFFFF;
        const unsigned codeLength = (entry >> 16) & 0xFF;
        if (symbol < 16) {
            lengths[i++] = uint8_t(symbol);
            reader_.Drop(codeLength);
            continue;
        }
        Require(symbol != 16 || i > 0, "repeat of a length before the first length");
        const unsigned extra = symbol == 16 ? 2 : symbol == 17 ? 3 : 7;
        const unsigned repeat = (symbol == 18 ? 11 : 3) + (uint32_t(peeked >> codeLength) & Mask(extra));
        reader_.Drop(codeLength + extra);
        Require(repeat <= total - i, "length repeat past the end of the lengths");
        const uint8_t value = symbol == 16 ? lengths[i - 1] : 0;
        std::fill(lengths + i, lengths + i + repeat, value);
        i += repeat;
    }
}

// Decodes one literal, match or end of block from `bits` (the checked reader or an unchecked
// cursor) into `out`; returns false at the end of the block.
template <typename Bits>
bool DecodeSymbol(Bits& bits, const Codes& codes, const History history, uint8_t*& out) {
    const uint64_t peeked = bits.Peek();
    const uint32_t entry = codes.literals[uint32_t(peeked) & codes.literalMask];
    Require(entry != THuffmanTree::NoCode, "literal/length code not in the code");
    const unsigned symbol = entry & 0xFFFF;
    const unsigned codeLength = (entry >> 16) & 0xFF;
    if (symbol < EndOfBlock) {
        *out++ = uint8_t(symbol);
        // The peek holds at least 17 more bits, a whole code: a literal that follows is decoded
        // from them at once, without waiting for the drop.
        const uint32_t following = codes.literals[uint32_t(peeked >> codeLength) & codes.literalMask];
        if ((following & 0xFFFF) < EndOfBlock) {
            *out++ = uint8_t(following);
            bits.Drop(codeLength + ((following >> 16) & 0xFF));
        } else {
            bits.Drop(codeLength);
        }
        return true;
    }
    if (symbol == EndOfBlock) {
        bits.Drop(codeLength);
        return false;
    }
    Require(symbol <= LongestMatchSymbol, "literal/length symbol 286 or 287");
    const unsigned extra = entry >> 24;
    const unsigned length = symbol == LongestMatchSymbol ? 258
                                                         : LengthBase[symbol - FirstLengthSymbol] +
                                                               (uint32_t(peeked >> codeLength) & Mask(extra));
    bits.Drop(codeLength + extra);
    const unsigned distance = DecodeDistance(bits, codes);
    Require(distance <= history.produced + std::size_t(out - history.start),
            "distance before the start of the output");
    CopyMatch(out, distance, length);
    out += length;
    return true;
}

// While a whole symbol's input is buffered and the window has room, symbols are decoded from
// local copies of the bit cursor and the write position, which the compiler keeps in registers;
// the rest goes through the checked reader one symbol at a time.
void Inflater::DecodeData(const THuffmanTree& literals, const THuffmanTree& distances) {
    const Codes codes{literals.Table(), Mask(unsigned(literals.MaxLength())), distances.Table(),
                      Mask(unsigned(distances.MaxLength()))};
    for (bool more = true; more;) {
        BitCursor cursor = reader_.Cursor();
        uint8_t* out = window_.WritePosition();
        const uint8_t* const inputLimit = reader_.FastLimit();
        const uint8_t* const outputLimit = window_.FullAt();
        const History history{window_.Start(), window_.Produced()};
        while (more && cursor.position < inputLimit && out < outputLimit)
            more = DecodeSymbol(cursor, codes, history, out);
        reader_.SetCursor(cursor);
        if (more && out < outputLimit)
            more = DecodeSymbol(reader_, codes, history, out);
        window_.SetWritePosition(out);
        if (window_.Full())
            WriteHalf();
    }
}

} // namespace

void InflateOrThrow(InflateSource& input, InflateSink& output) {
    Inflater(input, output).Run();
}

bool Inflate(InflateSource& input, InflateSink& output) {
    try {
        InflateOrThrow(input, output);
        return true;
    } catch (const platform::Exception&) {
        return false;
    }
}

} // namespace fundara::skin
