/*
 * Implements the byte streams. The shared TStream helpers build exact-size reads and writes, size
 * queries and copying on top of each subclass's Read, Write and Seek. TMemoryStream keeps its
 * bytes in a growable vector with its own position, and TFileStream works on a POSIX file
 * descriptor. CopyFrom moves data in chunks through ReadBuffer and WriteBuffer, so a short read or
 * write on either side ends the copy with an exception. TMemoryStream's LoadFromFile and
 * SaveToFile open a TFileStream for the whole exchange.
 */
#include "framework/classes/TStream.h"

#include "framework/SysUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace fundara::framework {

// Seeking to the end answers the length, and the old position is then restored so the caller sees
// no move. Example: at position 10 of a 40-byte stream this answers 40 and leaves the position at
// 10.
int64_t TStream::Size() {
    const int64_t position = Position();
    const int64_t size = Seek(0, TSeekOrigin::soEnd);
    Seek(position, TSeekOrigin::soBeginning);
    return size;
}

void TStream::ReadBuffer(std::span<uint8_t> buffer) {
    if (Read(buffer) != buffer.size())
        throw EReadError("Stream read error");
}

void TStream::WriteBuffer(std::span<const uint8_t> buffer) {
    if (Write(buffer) != buffer.size())
        throw EWriteError("Stream write error");
}

// A count of 0 means the whole source from its start, so the source is rewound before its size is
// taken. A non-zero count copies from the source's current position. The answer is the number of
// bytes copied.
int64_t TStream::CopyFrom(TStream& source, int64_t count) {
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    // Each pass moves min(left, 65536) bytes through this stack buffer. Example: 150000 bytes go
    // as 65536, 65536 and 18928.
    uint8_t chunk[65536];
    for (int64_t left = count; left > 0;) {
        const auto part = std::span(chunk, size_t(std::min<int64_t>(left, int64_t(sizeof chunk))));
        source.ReadBuffer(part);
        WriteBuffer(part);
        left -= int64_t(part.size());
    }
    return count;
}

// A position past the end, which Seek allows, yields 0 bytes instead of an underflowed length.
size_t TMemoryStream::Read(std::span<uint8_t> buffer) {
    const size_t count = position_ < bytes_.size() ? std::min(buffer.size(), bytes_.size() - position_) : 0;
    std::copy_n(bytes_.begin() + long(position_), count, buffer.begin());
    position_ += count;
    return count;
}

// A write past the end grows the vector. Resize zero-fills any gap between the old end and a
// position seeked beyond it.
size_t TMemoryStream::Write(std::span<const uint8_t> buffer) {
    if (position_ + buffer.size() > bytes_.size())
        bytes_.resize(position_ + buffer.size());
    std::copy(buffer.begin(), buffer.end(), bytes_.begin() + long(position_));
    position_ += buffer.size();
    return buffer.size();
}

// Any non-negative target is accepted, even one beyond the data. The gap is only filled once
// something is written there.
int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
    const int64_t base = origin == TSeekOrigin::soBeginning ? 0
                         : origin == TSeekOrigin::soCurrent ? int64_t(position_)
                                                            : int64_t(bytes_.size());
    if (base + offset < 0)
        throw EStreamError("Seek before the start of a stream");
    position_ = size_t(base + offset);
    return int64_t(position_);
}

void TMemoryStream::Clear() {
    bytes_.clear();
    position_ = 0;
}

// The file is opened before Clear, so a file that cannot be opened throws and leaves the current
// contents as they were. The position is reset afterwards so the loaded bytes can be read at once.
void TMemoryStream::LoadFromFile(const std::string& fileName) {
    TFileStream file(fileName, TFileMode::fmOpenRead);
    Clear();
    CopyFrom(file, 0);
    position_ = 0;
}

void TMemoryStream::SaveToFile(const std::string& fileName) const {
    TFileStream file(fileName, TFileMode::fmCreate);
    file.WriteBuffer(bytes_);
}

TFileStream::TFileStream(const std::string& fileName, TFileMode mode) {
    const int flags = mode == TFileMode::fmOpenRead        ? O_RDONLY
                      : mode == TFileMode::fmOpenReadWrite ? O_RDWR
                                                           : O_RDWR | O_CREAT | O_TRUNC;
    // fmCreate creates the file or truncates it, with permissions 0644 filtered by the process
    // umask. O_CLOEXEC keeps the descriptor from being inherited across exec.
    descriptor_ = ::open(fileName.c_str(), flags | O_CLOEXEC, 0644);
    if (descriptor_ >= 0)
        return;
    // errno is turned into text before the message is built, since later calls may overwrite it.
    const std::string reason = std::strerror(errno);
    if (mode == TFileMode::fmCreate)
        throw EFCreateError("Cannot create file \"" + fileName + "\". " + reason);
    throw EFOpenError("Cannot open file \"" + fileName + "\". " + reason);
}

TFileStream::~TFileStream() {
    ::close(descriptor_);
}

// This loops because read may return fewer bytes than asked. It stops at end of file (0) or on an
// error (-1) and answers the count so far, so ReadBuffer can report the shortfall.
size_t TFileStream::Read(std::span<uint8_t> buffer) {
    size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t got = ::read(descriptor_, buffer.data() + done, buffer.size() - done);
        if (got <= 0)
            break;
        done += size_t(got);
    }
    return done;
}

// This loops over partial writes and stops at the first call that writes nothing or fails.
// WriteBuffer turns the short count into EWriteError.
size_t TFileStream::Write(std::span<const uint8_t> buffer) {
    size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t put = ::write(descriptor_, buffer.data() + done, buffer.size() - done);
        if (put <= 0)
            break;
        done += size_t(put);
    }
    return done;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
    const int whence = origin == TSeekOrigin::soBeginning ? SEEK_SET
                       : origin == TSeekOrigin::soCurrent ? SEEK_CUR
                                                          : SEEK_END;
    // An lseek failure, such as a negative target with SEEK_SET, becomes EStreamError carrying the
    // system's reason.
    const off_t position = ::lseek(descriptor_, off_t(offset), whence);
    if (position < 0)
        throw EStreamError(std::string("Seek error: ") + std::strerror(errno));
    return int64_t(position);
}

} // namespace fundara::framework
