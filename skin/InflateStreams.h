#pragma once

#include "platform/Exception.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace fundara::skin {

// Where compressed bytes come from: Read gives at most `room` bytes, 0 at the end.
class InflateSource {
public:
    virtual ~InflateSource() = default;
    virtual std::size_t Read(uint8_t* buffer, std::size_t room) = 0;
};

// Where inflated bytes go.
class InflateSink {
public:
    virtual ~InflateSink() = default;
    virtual void Write(const uint8_t* bytes, std::size_t count) = 0;
};

class MemorySource : public InflateSource {
public:
    explicit MemorySource(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    std::size_t Read(uint8_t* buffer, std::size_t room) override;

private:
    std::span<const uint8_t> bytes_;
};

// Keeps the output in memory. Output beyond `limit` bytes is refused with an InflateError, so that
// a small stream cannot fill the memory; the bytes up to the limit are kept.
class MemorySink : public InflateSink {
public:
    explicit MemorySink(std::size_t limit) : limit_(limit) {}
    void Write(const uint8_t* bytes, std::size_t count) override;
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::size_t limit_;
    std::vector<uint8_t> bytes_;
};

// A stream that cannot be inflated; the message says why (for diagnosis only: the program's
// messages come from the archive reader).
class InflateError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

} // namespace fundara::skin
