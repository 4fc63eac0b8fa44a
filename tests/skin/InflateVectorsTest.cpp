// The public Deflate test vectors beside the project. Streams zlib decodes must give zlib's output;
// streams broken in a way our inflater checks must fail; every stream must end cleanly either way
// (the sanitizers watch for reads outside buffers). zlib checks more than our inflater (stored
// lengths, complete codes), so its other verdicts do not bind us.
#include "skin/Inflater.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sstream>
#include <zlib.h>

namespace fundara::skin {
namespace {

// Built from the macro the build defines, one level above the source folder.
const std::filesystem::path Vectors =
    std::filesystem::path(FUNDARA_SOURCE_DIR) / "../shared/testdata/deflate";

// Verdict strings exactly as the manifests write them. A failing vector whose verdict is not here
// is run but not checked.
const std::set<std::string> FailuresWeCheck = {
    "truncated (no final block)",           "error: too many length or distance symbols",
    "error: invalid distance too far back", "error: invalid block type",
    "error: invalid bit length repeat",     "error: invalid distance code",
    "error: invalid literal/length code"};

struct Vector {
    std::string name;
    std::vector<uint8_t> stream;
    std::string verdict;
    std::string length;
    std::string crc;
};

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream row(line);
    for (std::string field; std::getline(row, field, '\t');)
        fields.push_back(field);
    return fields;
}

std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> bytes;
    std::stringstream in(hex);
    for (unsigned value = 0; in >> std::hex >> value;)
        bytes.push_back(uint8_t(value));
    return bytes;
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<Vector> LoadVectors() {
    std::vector<Vector> vectors;
    std::ifstream manifest(Vectors / "manifest.tsv");
    std::string line;
    // The first getline skips the header row. The columns used are 0 file name, 2 hex suffix or
    // "-", 3 verdict, 4 length and 5 CRC-32.
    for (std::getline(manifest, line); std::getline(manifest, line);) {
        const auto f = Fields(line);
        auto stream = ReadFile(Vectors / f.at(0));
        if (f.at(2) != "-") {
            std::string spaced;
            // Splits packed hex into spaced pairs so FromHex reads one byte per pair; "0a1b"
            // becomes 0x0a, 0x1b.
            for (std::size_t i = 0; i < f[2].size(); i += 2)
                spaced += f[2].substr(i, 2) + " ";
            const auto suffix = FromHex(spaced);
            stream.insert(stream.end(), suffix.begin(), suffix.end());
        }
        vectors.push_back({f[0], stream, f.at(3), f.at(4), f.at(5)});
    }
    std::ifstream infcover(Vectors / "zlib/infcover.tsv");
    for (std::getline(infcover, line); std::getline(infcover, line);) {
        const auto f = Fields(line);
        // infcover rows carry the stream itself as hex in column 1, with no file to read.
        vectors.push_back({"infcover " + f.at(0), FromHex(f.at(1)), f.at(2), f.at(3), f.at(4)});
    }
    return vectors;
}

TEST(InflateVectors, AgreeWithZlibWhereOurChecksApply) {
    if (!std::filesystem::is_directory(Vectors))
        GTEST_SKIP() << "the Deflate test vectors are not at " << Vectors << "; this test needs them";
    const auto vectors = LoadVectors();
    // Pins the count, so rows lost or gained in the manifests fail here instead of quietly testing
    // less.
    ASSERT_EQ(vectors.size(), 62u + 32u);
    for (const Vector& v : vectors) {
        MemorySource source(v.stream);
        MemorySink sink(16u << 20);
        const bool ok = Inflate(source, sink);
        // A verdict starting with "ok" must decode, and the byte count and the eight-digit
        // lowercase zlib CRC-32 must equal the manifest text.
        if (v.verdict.rfind("ok", 0) == 0) {
            ASSERT_TRUE(ok) << v.name;
            const auto& bytes = sink.Bytes();
            EXPECT_EQ(std::to_string(bytes.size()), v.length) << v.name;
            char crc[9];
            std::snprintf(crc, sizeof crc, "%08lx", crc32(0, bytes.data(), uInt(bytes.size())));
            EXPECT_EQ(crc, v.crc) << v.name;
        } else if (FailuresWeCheck.count(v.verdict)) {
            EXPECT_FALSE(ok) << v.name << ": " << v.verdict;
        }
    }
}

} // namespace
} // namespace fundara::skin
