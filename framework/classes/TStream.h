#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace fundara::framework {

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

// A sequence of bytes with a position. ReadBuffer and WriteBuffer move exactly the bytes asked
// for or throw EReadError / EWriteError; Read and Write move what they can and say how much.
class TStream {
public:
    virtual ~TStream() = default;
    virtual size_t Read(std::span<uint8_t> buffer) = 0;
    virtual size_t Write(std::span<const uint8_t> buffer) = 0;
    // Answers the new position; a position before the start throws EStreamError.
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;

    int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(int64_t position) { Seek(position, TSeekOrigin::soBeginning); }
    int64_t Size();
    void ReadBuffer(std::span<uint8_t> buffer);
    void WriteBuffer(std::span<const uint8_t> buffer);
    // Copies `count` bytes (everything from the start when 0) from `source`.
    int64_t CopyFrom(TStream& source, int64_t count);
};

// Bytes in memory.
class TMemoryStream : public TStream {
public:
    size_t Read(std::span<uint8_t> buffer) override;
    size_t Write(std::span<const uint8_t> buffer) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;

    const std::vector<uint8_t>& Memory() const { return bytes_; }
    void Clear();
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;

private:
    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
};

enum class TFileMode { fmOpenRead, fmOpenReadWrite, fmCreate };

// A file. Opening throws EFOpenError ("Cannot open file NAME. REASON") or EFCreateError.
class TFileStream : public TStream {
public:
    TFileStream(const std::string& fileName, TFileMode mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    size_t Read(std::span<uint8_t> buffer) override;
    size_t Write(std::span<const uint8_t> buffer) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;

private:
    int descriptor_ = -1;
};

} // namespace fundara::framework
