#pragma once

#include "platform/LittleEndian.h"
#include "skin/InflateStreams.h"

#include <array>
#include <cstdint>

namespace fundara::skin {

// Deflate's bits, least significant first, from a 16 KiB input buffer through a 32-bit bit buffer.
// A peek sees the bit buffer followed by the next buffered word, which stays buffered, so one peek
// yields at least 32 bits: a whole code with its extra bits.
//
// At the end of the input the buffer is followed by zero bytes. A peek past the end therefore sees
// zero bits, which is harmless: the last code of a stream may be shorter than the peek. Consuming a
// bit that is not there is the failure; it is noticed when the next word is needed, before output
// is written out, and when the stream ends, so that no decoding runs on made-up bits for long.
class BitReader {
public:
    static constexpr std::size_t BufferSize = 16384;

    explicit BitReader(InflateSource& source) : source_(source) { Refill(); }

    uint64_t Peek() const { return bits_ | (uint64_t(platform::LoadU32(position_)) << count_); }

    void Drop(unsigned n) {
        if (n < count_) {
            bits_ >>= n;
            count_ -= n;
            return;
        }
        bits_ = uint32_t(Peek() >> n);
        count_ += 32 - n;
        position_ += 4;
        if (end_ - position_ < 4)
            Refill();
    }

    uint32_t GetBits(unsigned n) {
        const uint32_t value = uint32_t(Peek() & ((uint64_t(1) << n) - 1));
        Drop(n);
        return value;
    }

    // Goes to the next byte boundary and hands the following whole bytes one by one.
    void AlignToByte();
    void ReadBytes(uint8_t* out, std::size_t count);

    // Throws when bits past the end of the input were consumed.
    void CheckNotPastEnd() const;

private:
    void Refill();

    InflateSource& source_;
    // Four spare zero bytes behind the end, so that a word can be read wherever a peek needs one,
    // and four kept in front of the unread bytes when refilling, so that the bytes of the bit
    // buffer can be given back to the buffer at a byte boundary.
    std::array<uint8_t, 4 + BufferSize + 8> buffer_{};
    const uint8_t* position_ = buffer_.data();
    const uint8_t* end_ = buffer_.data();
    bool exhausted_ = false;
    uint32_t bits_ = 0;
    unsigned count_ = 0;
};

} // namespace fundara::skin
