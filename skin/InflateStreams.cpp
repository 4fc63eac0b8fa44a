/*
 * Implements the in-memory source and sink: the source hands out its span front to back, and the
 * sink appends until its limit.
 */
#include "skin/InflateStreams.h"

#include <algorithm>
#include <string>

namespace fundara::skin {

std::size_t MemorySource::Read(uint8_t* buffer, std::size_t room) {
    const std::size_t count = std::min(room, bytes_.size());
    std::copy_n(bytes_.begin(), count, buffer);
    // Shrinking the span makes the next Read continue after these bytes and answer 0 once it is
    // empty.
    bytes_ = bytes_.subspan(count);
    return count;
}

void MemorySink::Write(const uint8_t* bytes, std::size_t count) {
    // What fits below the limit is appended before throwing, so Bytes() then holds exactly limit
    // bytes.
    const std::size_t kept = std::min(count, limit_ - bytes_.size());
    bytes_.insert(bytes_.end(), bytes, bytes + kept);
    if (kept < count)
        throw InflateError("output longer than " + std::to_string(limit_) + " bytes");
}

} // namespace fundara::skin
