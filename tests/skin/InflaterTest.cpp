// Our inflater against zlib on valid streams of every kind, and on crafted broken streams, one per
// failure the decoder must report.
#include "skin/Inflater.h"

#include "DeflateWriter.h"
#include "SampleData.h"
#include "Zlib.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <zlib.h>

namespace fundara::skin {
namespace {

using test::DeflateWriter;

struct Result {
    bool ok;
    std::vector<uint8_t> bytes;
};

Result OurInflate(const std::vector<uint8_t>& stream) {
    MemorySource source(stream);
    MemorySink sink(64u << 20);
    const bool ok = Inflate(source, sink);
    return {ok, sink.Take()};
}

// Checks the size before the contents, so a mismatch reports two lengths. Comparing with == inside
// EXPECT_TRUE avoids printing vectors of megabytes.
void ExpectInflatesTo(const std::vector<uint8_t>& stream, const std::vector<uint8_t>& expected) {
    const Result result = OurInflate(stream);
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.bytes.size(), expected.size());
    EXPECT_TRUE(result.bytes == expected);
}

// Half text, a quarter binary, and the rest random. For 300000 that is 150000 + 75000 + 75000. The
// noise size is worked out from the sizes actually produced, so the total always equals size: for
// 7 it is 3 + 1 + 3.
std::vector<uint8_t> Mixed(std::size_t size) {
    std::vector<uint8_t> data = test::TextLike(size / 2);
    const auto binary = test::BinaryLike(size / 4);
    const auto noise = test::RandomBytes(size - data.size() - binary.size());
    data.insert(data.end(), binary.begin(), binary.end());
    data.insert(data.end(), noise.begin(), noise.end());
    return data;
}

// 5 strategies times 10 levels gives 50 streams. Level 0 yields stored blocks, Z_FIXED yields
// fixed Huffman codes, and Z_HUFFMAN_ONLY yields literals with no matches.
TEST(Inflate, MatchesZlibAtEveryLevelAndStrategy) {
    const std::vector<uint8_t> data = Mixed(300000);
    for (int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED}) {
        for (int level = 0; level <= 9; ++level) {
            SCOPED_TRACE(testing::Message() << "level " << level << " strategy " << strategy);
            ExpectInflatesTo(test::ZlibDeflate(data, level, strategy), data);
        }
    }
}

TEST(Inflate, DecodesStreamsMixingStoredFixedAndDynamicBlocks) {
    const std::vector<uint8_t> data = Mixed(400000);
    const auto stream = test::ZlibDeflateMixed(data);
    // Zlib must round-trip the stream first, so a failure below points at our inflater rather than
    // at the stream.
    ASSERT_EQ(test::ZlibInflate(stream), data);
    ExpectInflatesTo(stream, data);
}

TEST(Inflate, MatchesZlibOnLargeOutputsOfEachKind) {
    // The 2 MiB run of 0x5A compresses to long matches almost throughout.
    for (const auto& data : {test::TextLike(3u << 20), test::BinaryLike(1200000), test::BitmapLike(1500000),
                             std::vector<uint8_t>(2u << 20, 0x5A)})
        ExpectInflatesTo(test::ZlibDeflate(data, 6, Z_DEFAULT_STRATEGY), data);
}

// Streams end at their last bit, and their length in bytes takes every value modulo 4.
TEST(Inflate, DecodesStreamsOfEveryLengthToTheirLastBit) {
    // Sizes run 0, 7, …, 294, which makes 43 streams. Each stream's byte length modulo 4 is
    // recorded here.
    std::set<std::size_t> residues;
    for (std::size_t size = 0; size < 300; size += 7) {
        const auto data = test::TextLike(size, uint32_t(size));
        const auto stream = test::ZlibDeflate(data, 9, Z_DEFAULT_STRATEGY);
        residues.insert(stream.size() % 4);
        // Cut 0, the empty stream, must fail as well.
        ExpectInflatesTo(stream, data);
        // Every shorter prefix lacks bits of the final block.
        for (std::size_t cut = 0; cut < stream.size(); ++cut)
            ASSERT_FALSE(OurInflate(std::vector<uint8_t>(stream.begin(), stream.begin() + long(cut))).ok)
                << cut;
    }
    EXPECT_EQ(residues.size(), 4u);
}

TEST(Inflate, MatchesReachBackTheWholeWindowAcrossWriteOuts) {
    // A stored block of history, then matches of 258 bytes at distance 32768 (symbol 29 with all
    // 13 extra bits set) until well past two write-outs.
    const auto history = test::RandomBytes(40000);
    DeflateWriter writer;
    writer.Stored(false, history).Header(true, 1);
    std::vector<uint8_t> expected = history;
    for (int i = 0; i < 400; ++i) {
        // Symbol 285 is length 258 with no extra bits. Distance code 29 has base 24577, and 24577
        // + 8191 = 32768. Over 400 matches this adds 103200 bytes to the 40000 of history.
        writer.FixedSymbol(285).FixedDistance(29).Bits(8191, 13);
        for (int j = 0; j < 258; ++j)
            expected.push_back(expected[expected.size() - 32768]);
    }
    writer.FixedSymbol(256);
    ExpectInflatesTo(writer.Finish(), expected);
}

TEST(Inflate, ADistanceOfOneRepeatsTheLastByte) {
    DeflateWriter writer;
    // Code 285 with distance code 0 copies 258 bytes from distance 1. With the literal in front,
    // that gives 259 'x'. Symbol 256 ends the block.
    writer.Header(true, 1).FixedSymbol('x').FixedSymbol(285).FixedDistance(0).FixedSymbol(256);
    ExpectInflatesTo(writer.Finish(), std::vector<uint8_t>(259, 'x'));
}

TEST(Inflate, StoredBlocksTakeTheirBytesAsTheyAre) {
    const auto bytes = test::RandomBytes(70000);
    DeflateWriter writer;
    writer.Header(false, 1).FixedSymbol('a').FixedSymbol(256); // leaves the stored block unaligned
    // A stored block's length field is 16 bits, so 70000 bytes go in as 65535 and then 4465.
    writer.Stored(false, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 65535));
    writer.Stored(true, std::vector<uint8_t>(bytes.begin() + 65535, bytes.end()));
    std::vector<uint8_t> expected{'a'};
    expected.insert(expected.end(), bytes.begin(), bytes.end());
    ExpectInflatesTo(writer.Finish(), expected);
}

TEST(Inflate, LeavesAStoredBlocksNlenUnchecked) {
    // 0x01 is a final stored block. LEN is 2 and NLEN is 0x0000, not its one's complement 0xFFFD,
    // so zlib rejects the stream while ours returns the two bytes.
    const std::vector<uint8_t> stream = {0x01, 0x02, 0x00, 0x00, 0x00, 'o', 'k'};
    ExpectInflatesTo(stream, {'o', 'k'});
    EXPECT_FALSE(test::ZlibInflate(stream).has_value());
}

TEST(Inflate, AgreesWithZlibOnDamagedStreamsThatZlibAccepts) {
    const auto data = test::TextLike(20000);
    const auto stream = test::ZlibDeflate(data, 6, Z_DEFAULT_STRATEGY);
    // A fixed seed makes the same 400 single-bit flips every run.
    std::mt19937 random(7);
    int accepted = 0;
    for (int i = 0; i < 400; ++i) {
        auto damaged = stream;
        damaged[random() % damaged.size()] ^= uint8_t(1u << (random() % 8));
        const Result ours = OurInflate(damaged);
        const auto theirs = test::ZlibInflate(damaged);
        // Only streams that zlib still decodes are compared. For those, ours must succeed and give
        // the same bytes.
        if (theirs) {
            ++accepted;
            EXPECT_TRUE(ours.ok && ours.bytes == *theirs) << i;
        }
    }
    EXPECT_GT(accepted, 20) << "too few damaged streams decode for the comparison to mean much";
}

} // namespace
} // namespace fundara::skin
