#pragma once

#include "skin/InflateStreams.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace fundara::skin {

// The last 32 KiB of output and up to 32 KiB more: bytes are written at the write position, and
// once it reaches 64 KiB the older half is written out and the newer half moves down, so at least
// 32 KiB of history (the farthest a match can reach) always stay behind it. The 258 spare bytes
// take the longest match that starts below 64 KiB, and 8 more let matches copy in whole words.
// Decoding loops keep the write position in a local pointer while they run.
class OutputWindow {
public:
    static constexpr std::size_t Size = 65536;
    static constexpr std::size_t Half = Size / 2;

    OutputWindow() : bytes_(new uint8_t[Size + 258 + 8]()) {}

    uint8_t* WritePosition() const { return bytes_.get() + position_; }
    void SetWritePosition(uint8_t* at) { position_ = std::size_t(at - bytes_.get()); }
    // Writing stops for a write-out here.
    uint8_t* FullAt() const { return bytes_.get() + Size; }
    bool Full() const { return position_ >= Size; }
    const uint8_t* Start() const { return bytes_.get(); }
    // Bytes written out before the window's start.
    std::size_t Produced() const { return produced_; }

    // Stored bytes go straight into the room left before the window is full.
    std::size_t Room() const { return Size - position_; }
    void Advance(std::size_t count) { position_ += count; }

    // Writes out the older half and keeps the rest as history.
    void WriteHalf(InflateSink& sink);
    // Writes out everything not yet written.
    void WriteAll(InflateSink& sink);

private:
    std::unique_ptr<uint8_t[]> bytes_;
    std::size_t position_ = 0;
    std::size_t produced_ = 0; // bytes written out before the window's start
};

// Copies a match of `length` bytes from `distance` back, in words, writing up to 7 spare bytes
// behind it. A distance shorter than a word repeats a pattern of `distance` bytes: a word of it is
// laid down at steps of the largest multiple of the distance that fits in a word.
inline void CopyMatch(uint8_t* to, std::size_t distance, std::size_t length) {
    const uint8_t* from = to - distance;
    if (distance >= 8) {
        for (std::size_t i = 0; i < length; i += 8)
            std::memcpy(to + i, from + i, 8);
        return;
    }
    static constexpr uint8_t PatternStep[8] = {0, 8, 8, 6, 8, 5, 6, 7};
    uint8_t pattern[8];
    for (std::size_t i = 0; i < 8; ++i)
        pattern[i] = i < distance ? from[i] : pattern[i - distance];
    for (std::size_t i = 0; i < length; i += PatternStep[distance])
        std::memcpy(to + i, pattern, 8);
}

} // namespace fundara::skin
