#include "skin/BitReader.h"

#include <algorithm>
#include <cstring>

namespace fundara::skin {

void BitReader::Refill() {
    if (exhausted_) {
        CheckNotPastEnd();
        return;
    }
    // Keep the word the bit buffer came from in front of the unread bytes.
    const uint8_t* keepFrom = std::max(position_ - 4, static_cast<const uint8_t*>(buffer_.data()));
    const std::size_t kept = std::size_t(end_ - keepFrom);
    const std::size_t behind = std::size_t(position_ - keepFrom);
    std::memmove(buffer_.data(), keepFrom, kept);
    uint8_t* fill = buffer_.data() + kept;
    const uint8_t* limit = buffer_.data() + 4 + BufferSize;
    while (fill < limit && !exhausted_) {
        const std::size_t got = source_.Read(fill, std::size_t(limit - fill));
        fill += got;
        exhausted_ = got == 0;
    }
    std::fill(fill, fill + 8, uint8_t(0));
    position_ = buffer_.data() + behind;
    end_ = fill;
}

void BitReader::CheckNotPastEnd() const {
    if (position_ > end_ && count_ < 8 * unsigned(position_ - end_))
        throw InflateError("the stream ends in the middle of a code");
}

void BitReader::AlignToByte() {
    Drop(count_ % 8);
    CheckNotPastEnd();
    // The whole bytes left in the bit buffer are the last bytes before the read position.
    position_ -= count_ / 8;
    bits_ = 0;
    count_ = 0;
}

void BitReader::ReadBytes(uint8_t* out, std::size_t count) {
    for (;;) {
        const std::size_t piece = std::min(count, std::size_t(end_ - position_));
        std::memcpy(out, position_, piece);
        out += piece;
        position_ += piece;
        count -= piece;
        if (end_ - position_ < 4)
            Refill();
        if (count == 0)
            return;
        if (position_ == end_)
            throw InflateError("the stream ends inside a stored block");
    }
}

} // namespace fundara::skin
