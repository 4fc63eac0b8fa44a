// One crafted stream per way a stream can be broken: each must fail cleanly with its reason.
#include "DeflateWriter.h"
#include "Zlib.h"
#include "skin/Inflater.h"

#include <functional>
#include <gtest/gtest.h>

namespace fundara::skin {
namespace {

using test::DeflateWriter;

// Builds a length table of `count` entries, zero except for the listed symbol and length pairs, in
// the form DynamicHeader takes.
std::vector<int> Lengths(std::size_t count, std::initializer_list<std::pair<int, int>> symbolLengths) {
    std::vector<int> lengths(count, 0);
    for (auto [symbol, length] : symbolLengths)
        lengths[std::size_t(symbol)] = length;
    return lengths;
}

// A dynamic block whose literal code holds 'a', end-of-block and length 3 (symbol 257), each two
// bits long, so the code '11' is unused; its distance code is empty.
DeflateWriter::Codes SparseBlock(DeflateWriter& writer) {
    // All three lengths are 2, so canonical order gives 'a' = 00, 256 = 01 and 257 = 10. The
    // single distance length 0 makes HDIST 0.
    return writer.DynamicHeader(true, Lengths(258, {{'a', 2}, {256, 2}, {257, 2}}), {0});
}

// A code-length code of symbols 0 and `second` (one bit each), sent with the four lengths HCLEN 0 covers.
DeflateWriter& CodeLengthHeader(DeflateWriter& writer, int second) {
    // HLIT and HDIST are 0 (257 literal lengths and 1 distance length), and HCLEN 0 means only
    // four code-length lengths follow, for symbols 16, 17, 18 and 0.
    writer.Header(true, 2).Bits(0, 5).Bits(0, 5).Bits(0, 4);
    for (int symbol : {16, 17, 18, 0})
        writer.Bits(symbol == 0 || symbol == second ? 1 : 0, 3);
    return writer;
}

// One case: a label for test output, a function that writes the stream, and a fragment the error
// message must contain.
struct BrokenStream {
    const char* what;
    std::function<void(DeflateWriter&)> write;
    const char* reason;
};

// Lets googletest name a case by its label instead of printing the struct's bytes.
void PrintTo(const BrokenStream& c, std::ostream* os) {
    *os << c.what;
}

class InflateFailure : public testing::TestWithParam<BrokenStream> {};

TEST_P(InflateFailure, EndsWithItsReason) {
    DeflateWriter writer;
    GetParam().write(writer);
    const auto stream = writer.Finish();
    MemorySource source(stream);
    MemorySink sink(1u << 20);
    try {
        // Only InflateError counts as failing cleanly. Any other exception escapes and fails the
        // test, and returning without a throw reaches FAIL.
        InflateOrThrow(source, sink);
        FAIL() << "the stream was accepted";
    } catch (const InflateError& error) {
        // Matches a fragment, not the whole message, so wording around the reason may change.
        EXPECT_NE(error.Message().find(GetParam().reason), std::string::npos) << error.Message();
    }
}

// Worked cases: HLIT 30 and 31 mean 287 and 288 literal lengths, and HDIST 30 and 31 mean 31 and
// 32 distance lengths, past 286 and 30. 'a' with length 3 and distance symbol 1 asks for distance
// 2 after one byte. Code 18 with extra bits 127 repeats 138 zeros, and twice makes 276 of 258
// lengths. The cut stored block promises 10 bytes and sends one.
INSTANTIATE_TEST_SUITE_P(
    Streams, InflateFailure,
    testing::Values(
        BrokenStream{"empty input", [](DeflateWriter&) {}, "ends in the middle of a code"},
        BrokenStream{"no final block", [](DeflateWriter& w) { w.Header(false, 1).FixedSymbol(256); },
                     "the stream ends"},
        BrokenStream{"block type 3", [](DeflateWriter& w) { w.Header(true, 3); }, "block type 3"},
        BrokenStream{"HLIT 287", [](DeflateWriter& w) { w.Header(true, 2).Bits(30, 5).Bits(0, 9); },
                     "286 literal"},
        BrokenStream{"HLIT 288", [](DeflateWriter& w) { w.Header(true, 2).Bits(31, 5).Bits(0, 9); },
                     "286 literal"},
        BrokenStream{"HDIST 31",
                     [](DeflateWriter& w) { w.Header(true, 2).Bits(0, 5).Bits(30, 5).Bits(0, 4); },
                     "30 distance"},
        BrokenStream{"HDIST 32",
                     [](DeflateWriter& w) { w.Header(true, 2).Bits(0, 5).Bits(31, 5).Bits(0, 4); },
                     "30 distance"},
        BrokenStream{"literal/length 286", [](DeflateWriter& w) { w.Header(true, 1).FixedSymbol(286); },
                     "286 or 287"},
        BrokenStream{"literal/length 287", [](DeflateWriter& w) { w.Header(true, 1).FixedSymbol(287); },
                     "286 or 287"},
        BrokenStream{
            "distance 30",
            [](DeflateWriter& w) { w.Header(true, 1).FixedSymbol('a').FixedSymbol(257).FixedDistance(30); },
            "distance symbol 30 or 31"},
        BrokenStream{
            "distance 31",
            [](DeflateWriter& w) { w.Header(true, 1).FixedSymbol('a').FixedSymbol(257).FixedDistance(31); },
            "distance symbol 30 or 31"},
        BrokenStream{
            "distance before the start",
            [](DeflateWriter& w) { w.Header(true, 1).FixedSymbol('a').FixedSymbol(257).FixedDistance(1); },
            "before the start"},
        BrokenStream{"distance before the start of the first block",
                     [](DeflateWriter& w) { w.Header(true, 1).FixedSymbol(257).FixedDistance(0); },
                     "before the start"},
        BrokenStream{"repeat code 16 first", [](DeflateWriter& w) { CodeLengthHeader(w, 16).Code(1, 1); },
                     "before the first length"},
        BrokenStream{
            "repeat past the lengths",
            [](DeflateWriter& w) { CodeLengthHeader(w, 18).Code(1, 1).Bits(127, 7).Code(1, 1).Bits(127, 7); },
            "past the end of the lengths"},
        BrokenStream{"unused code-length code", [](DeflateWriter& w) { CodeLengthHeader(w, -1).Code(1, 1); },
                     "code length code not in the code"},
        BrokenStream{"unused literal/length code",
                     [](DeflateWriter& w) {
                         // Code 3 in two bits is the '11' entry that SparseBlock leaves unused.
                         const auto codes = SparseBlock(w);
                         w.Code(codes.literals['a'], 2).Code(3, 2);
                     },
                     "literal/length code not in the code"},
        BrokenStream{"match with an empty distance code",
                     [](DeflateWriter& w) {
                         const auto codes = SparseBlock(w);
                         // Length symbol 257 needs a distance, but the distance code has no
                         // entries, so the five bits read next fall outside it.
                         w.Code(codes.literals['a'], 2).Code(codes.literals[257], 2).Bits(0, 5);
                     },
                     "distance code not in the code"},
        BrokenStream{
            "stored block cut short",
            [](DeflateWriter& w) { w.Header(true, 0).Bits(0, 5).Bits(10, 16).Bits(0, 16).Bits('a', 8); },
            "ends inside a stored block"},
        BrokenStream{"stored block header cut short",
                     [](DeflateWriter& w) { w.Header(true, 0).Bits(0, 5).Bits(1, 8); },
                     "ends inside a stored block"}));

// Completeness of a code is not checked: unused entries only matter when the data reaches them.
TEST(Inflate, AcceptsAnIncompleteCodeThatTheDataNeverLeaves) {
    DeflateWriter writer;
    const auto codes = SparseBlock(writer);
    // 'a' twice, then end of block (01), never reaching the unused 11.
    writer.Code(codes.literals['a'], 2).Code(codes.literals['a'], 2).Code(codes.literals[256], 2);
    const auto stream = writer.Finish();
    MemorySource source(stream);
    MemorySink sink(100);
    ASSERT_TRUE(Inflate(source, sink));
    EXPECT_EQ(sink.Bytes(), (std::vector<uint8_t>{'a', 'a'}));
    // Shows the stream is not a valid one that zlib also takes, so acceptance here comes from
    // skipping the completeness check.
    EXPECT_FALSE(test::ZlibInflate(stream).has_value()) << "zlib checks more than we do";
}

TEST(Inflate, RefusesOutputBeyondTheSinksLimit) {
    DeflateWriter writer;
    writer.Header(true, 1).FixedSymbol('a');
    for (int i = 0; i < 10; ++i)
        writer.FixedSymbol(285).FixedDistance(0);
    const auto stream = writer.FixedSymbol(256).Finish();
    MemorySource source(stream);
    MemorySink sink(1000);
    EXPECT_FALSE(Inflate(source, sink));
    // Output up to the limit is kept before Inflate reports failure.
    EXPECT_EQ(sink.Bytes().size(), 1000u);
}

} // namespace
} // namespace fundara::skin
