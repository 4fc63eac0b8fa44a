/*
 * Reproducible sample data, each kind drawn from its own mt19937, so the same size and seed always
 * give the same bytes. Text is words from a fixed list, binary is 16-byte records, bitmaps are
 * rows of three-byte pixels, and the last kind is plain random bytes. Text and binary data are
 * built past the size and then cut to it.
 */
#include "SampleData.h"

#include <random>
#include <string>

namespace fundara::skin::test {

std::vector<uint8_t> TextLike(std::size_t size, uint32_t seed) {
    static const char* const words[] = {
        "the",    "bearing",   "resistance", "of",      "a",          "footing", "is",      "checked",
        "for",    "undrained", "and",        "drained", "conditions", "with",    "partial", "factors",
        "design", "approach",  "load",       "soil",    "width",      "length"};
    std::mt19937 random(seed);
    // The geometric draw favours early words: index 0 comes up with probability 0.15. Draws past
    // 21 wrap around by modulo.
    std::geometric_distribution<std::size_t> pick(0.15);
    std::vector<uint8_t> out;
    while (out.size() < size) {
        const std::string word = words[pick(random) % std::size(words)];
        out.insert(out.end(), word.begin(), word.end());
        out.push_back(random() % 12 == 0 ? '\n' : ' ');
    }
    // Trims the last word, which may run over.
    out.resize(size);
    return out;
}

// Records of small integers with repeating fields, like program data.
std::vector<uint8_t> BinaryLike(std::size_t size, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> out;
    uint32_t counter = 0;
    while (out.size() < size) {
        // Each record holds a counter, a value below 256, a constant and a value below 4096. They
        // are stored low byte first, so 0x00010000 becomes 00 00 01 00.
        const uint32_t fields[] = {counter++, uint32_t(random() % 256), 0x00010000u,
                                   uint32_t(random() % 4096)};
        for (uint32_t field : fields)
            for (int b = 0; b < 4; ++b)
                out.push_back(uint8_t(field >> (8 * b)));
    }
    out.resize(size);
    return out;
}

// Rows of B, G, R pixels: smooth gradients with flat areas and a little noise.
std::vector<uint8_t> BitmapLike(std::size_t size, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> out(size);
    const std::size_t width = 640;
    // Stops at the last whole pixel, so for a size that is not a multiple of 3 the trailing bytes
    // stay zero. A width of 640 makes 1500000 bytes exactly 781 full rows plus 160 pixels.
    for (std::size_t i = 0; i + 2 < size; i += 3) {
        const std::size_t x = (i / 3) % width, y = (i / 3) / width;
        // Tiles of 64 by 64 pixels, one in three of them flat 0xC0 with no noise.
        const bool flat = (x / 64 + y / 64) % 3 == 0;
        const uint8_t noise = flat ? 0 : uint8_t(random() % 4);
        out[i] = uint8_t(flat ? 0xC0 : x / 3 + noise);
        // y / 2 wraps through uint8_t once y reaches 512.
        out[i + 1] = uint8_t(flat ? 0xC0 : y / 2 + noise);
        out[i + 2] = uint8_t(flat ? 0xC0 : (x + y) / 5);
    }
    return out;
}

std::vector<uint8_t> RandomBytes(std::size_t size, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> out(size);
    for (uint8_t& byte : out)
        byte = uint8_t(random());
    return out;
}

} // namespace fundara::skin::test
