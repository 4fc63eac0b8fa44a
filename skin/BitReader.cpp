/*
 * Carries the slow paths of BitReader: refilling the buffer from the source, checking that no bits
 * past the end were consumed, and switching from bits to whole bytes for stored blocks. Refill
 * keeps the four bytes before the position so AlignToByte can step back over whole bytes still
 * held in the bit buffer.
 */
#include "skin/BitReader.h"

#include <algorithm>
#include <cstring>

namespace fundara::skin {

void BitReader::Refill() {
    // Once the source has answered 0 no more bytes come, so only the end check is left.
    if (exhausted_) {
        CheckNotPastEnd();
        return;
    }
    // Keep the word the bit buffer came from in front of the unread bytes.
    const std::size_t offset = std::size_t(cursor_.position - buffer_.data());
    // E.g. a position at offset 100 keeps bytes from 96 on; at offset 2 it keeps from 0 and behind
    // is 2.
    const uint8_t* keepFrom = buffer_.data() + (offset > 4 ? offset - 4 : 0);
    const std::size_t kept = std::size_t(end_ - keepFrom);
    const std::size_t behind = std::size_t(cursor_.position - keepFrom);
    std::memmove(buffer_.data(), keepFrom, kept);
    uint8_t* fill = buffer_.data() + kept;
    const uint8_t* limit = buffer_.data() + 4 + BufferSize;
    while (fill < limit && !exhausted_) {
        const std::size_t got = source_.Read(fill, std::size_t(limit - fill));
        fill += got;
        exhausted_ = got == 0;
    }
    // Sixteen zero bytes after the data let peeks and drops read past the end.
    std::fill(fill, fill + 16, uint8_t(0));
    cursor_.position = buffer_.data() + behind;
    cursor_.Reload();
    end_ = fill;
}

void BitReader::CheckNotPastEnd() const {
    // Bytes past end_ are only padding; if the position is k bytes past the end and the bit buffer
    // holds fewer than 8k bits, some padding bits were consumed.
    if (cursor_.position > end_ && cursor_.count < 8 * unsigned(cursor_.position - end_))
        throw InflateError("the stream ends in the middle of a code");
}

void BitReader::AlignToByte() {
    Drop(cursor_.count % 8);
    CheckNotPastEnd();
    // The whole bytes left in the bit buffer are the last bytes before the read position.
    cursor_.position -= cursor_.count / 8;
    cursor_.bits = 0;
    cursor_.count = 0;
    cursor_.Reload();
}

void BitReader::ReadBytes(uint8_t* out, std::size_t count) {
    for (;;) {
        const std::size_t piece = std::min(count, std::size_t(end_ - cursor_.position));
        std::memcpy(out, cursor_.position, piece);
        out += piece;
        cursor_.position += piece;
        cursor_.Reload();
        count -= piece;
        // Refills whenever less than a word is buffered, even after the last piece, so the
        // cursor's next word stays filled.
        if (end_ - cursor_.position < 4)
            Refill();
        if (count == 0)
            return;
        // An empty buffer after a refill means the source has ended.
        if (cursor_.position == end_)
            throw InflateError("the stream ends inside a stored block");
    }
}

} // namespace fundara::skin
