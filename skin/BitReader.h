#pragma once

#include "platform/LittleEndian.h"
#include "skin/InflateStreams.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace fundara::skin {

// Where the next bits are: the bit buffer (count bits, least significant first) and the input from
// `position` on, whose first word is kept at hand in `next`. Bits of the bit buffer above `count`
// are zero or equal to the next word's bits, so that a peek can simply lay the next word over them.
// Decoding loops keep a copy in local variables while enough input is buffered.
struct BitCursor {
    const uint8_t* position;
    uint32_t bits;
    unsigned count;
    uint32_t next;

    // At least 32 bits: the bit buffer followed by the next word.
    uint64_t Peek() const { return bits | (uint64_t(next) << count); }
    // Consumes n bits (n <= count + 32); returns whether the next word was taken up. The word after
    // it is read either way, so that the read does not wait for the decision.
    bool Drop(unsigned n) {
        bits = uint32_t(Peek() >> n);
        const bool word = n >= count;
        const uint32_t following = platform::LoadU32(position + 4);
        position += word ? 4 : 0;
        next = word ? following : next;
        count = count + (word ? 32u : 0u) - n;
        return word;
    }
    void Reload() { next = platform::LoadU32(position); }
};

// Deflate's bits from a 16 KiB input buffer through a 32-bit bit buffer. A peek sees the bit
// buffer followed by the next buffered word, which stays buffered, so one peek yields a whole code
// with its extra bits.
//
// At the end of the input the buffer is followed by zero bytes. A peek past the end therefore sees
// zero bits, which is harmless: the last code of a stream may be shorter than the peek. Consuming a
// bit that is not there is the failure; it is noticed when the next word is needed, before output
// is written out, and when the stream ends, so that no decoding runs on made-up bits for long.
class BitReader {
public:
    static constexpr std::size_t BufferSize = 16384;
    // A symbol with its extra bits takes at most two words, and a peek reads one more.
    static constexpr std::ptrdiff_t FastMargin = 16;

    explicit BitReader(InflateSource& source) : source_(source) { Refill(); }

    uint64_t Peek() const { return cursor_.Peek(); }
    void Drop(unsigned n) {
        if (cursor_.Drop(n) && end_ - cursor_.position < 4)
            Refill();
    }
    uint32_t GetBits(unsigned n) {
        const uint32_t value = uint32_t(Peek() & ((uint64_t(1) << n) - 1));
        Drop(n);
        return value;
    }

    // The cursor may decode unchecked while its position is below FastLimit().
    const BitCursor& Cursor() const { return cursor_; }
    void SetCursor(const BitCursor& cursor) { cursor_ = cursor; }
    const uint8_t* FastLimit() const { return end_ - std::min(FastMargin, end_ - buffer_.data()); }

    // Goes to the next byte boundary and hands the following whole bytes one by one.
    void AlignToByte();
    void ReadBytes(uint8_t* out, std::size_t count);

    // Throws when bits past the end of the input were consumed.
    void CheckNotPastEnd() const;

private:
    void Refill();

    InflateSource& source_;
    // Sixteen spare zero bytes behind the end, so that the words a drop reads are there wherever
    // the position is, and four kept in front of the unread bytes when refilling, so that the bytes
    // of the bit buffer can be given back to the buffer at a byte boundary.
    std::array<uint8_t, 4 + BufferSize + 16> buffer_{};
    BitCursor cursor_{buffer_.data(), 0, 0, 0};
    const uint8_t* end_ = buffer_.data();
    bool exhausted_ = false;
};

} // namespace fundara::skin
