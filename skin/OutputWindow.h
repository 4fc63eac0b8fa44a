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
class OutputWindow {
public:
    static constexpr std::size_t Size = 65536;
    static constexpr std::size_t Half = Size / 2;

    OutputWindow() : bytes_(new uint8_t[Size + 258 + 8]()) {}

    void Put(uint8_t byte) { bytes_[position_++] = byte; }
    // Copies a match; the distance must not reach before the first byte produced.
    bool Copy(std::size_t distance, std::size_t length) {
        if (distance > produced_ + position_)
            return false;
        uint8_t* to = bytes_.get() + position_;
        const uint8_t* from = to - distance;
        position_ += length;
        if (distance >= 8) {
            for (std::size_t i = 0; i < length; i += 8)
                std::memcpy(to + i, from + i, 8);
        } else {
            for (std::size_t i = 0; i < length; ++i)
                to[i] = from[i];
        }
        return true;
    }

    bool Full() const { return position_ >= Size; }
    // Stored bytes go straight into the room left before the window is full.
    std::size_t Room() const { return Size - position_; }
    uint8_t* Free() { return bytes_.get() + position_; }
    void Advance(std::size_t count) { position_ += count; }

    // Writes out the older half and keeps the rest as history.
    void WriteHalf(InflateSink& sink);
    // Writes out everything not yet written.
    void WriteAll(InflateSink& sink);

private:
    std::unique_ptr<uint8_t[]> bytes_;
    std::size_t position_ = 0;
    std::size_t produced_ = 0; // bytes handed out before the window's start
};

} // namespace fundara::skin
