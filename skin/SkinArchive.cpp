// A skin archive is a ZIP archive whose first two bytes read "SK" instead of "PK". It is read from
// its end: the last 22 bytes are the end record (no archive comment allowed), which gives the
// offset of the central directory; its entries lead to the wanted entry's local header, after
// which come the (possibly encrypted) Deflate data. The compressed size is not used: inflating
// stops at the final block. The only integrity check is the length of what was inflated against
// the size the central directory records; a mismatch counts as a wrong password, since that is
// what a wrong password that passes the one-byte check produces.
//
// Central directory entries are stepped over by their whole length, name, extra field and comment
// included: archivers commonly write extra fields, and reading the next entry from inside one
// would misread every entry after it.
#include "skin/SkinArchive.h"

#include "platform/Exception.h"
#include "platform/LittleEndian.h"
#include "skin/InflateStreams.h"
#include "skin/Inflater.h"
#include "skin/TraditionalCipher.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>

namespace fundara::skin {

namespace {

using platform::LoadU16;
using platform::LoadU32;

constexpr std::size_t EndRecordSize = 22;
constexpr std::size_t CentralEntrySize = 46;
constexpr std::size_t LocalHeaderSize = 30;
constexpr std::size_t EncryptionHeaderSize = 12;

class BrokenArchive : public platform::Exception {
public:
    BrokenArchive() : platform::Exception("archive field outside the file") {}
};

// Bytes of the archive that must be there; anything outside is a broken archive.
class ArchiveBytes {
public:
    explicit ArchiveBytes(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    std::span<const uint8_t> At(std::size_t offset, std::size_t count) const {
        if (offset > bytes_.size() || count > bytes_.size() - offset)
            throw BrokenArchive();
        return bytes_.subspan(offset, count);
    }
    std::span<const uint8_t> From(std::size_t offset) const {
        return At(offset, bytes_.size() - std::min(offset, bytes_.size()));
    }
    std::size_t Size() const { return bytes_.size(); }

private:
    std::span<const uint8_t> bytes_;
};

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// The central directory entry of the wanted name, or none.
std::optional<std::span<const uint8_t>> FindEntry(const ArchiveBytes& archive, const std::string& name) {
    const std::size_t endRecord = archive.Size() - EndRecordSize;
    const std::string wanted = Upper(name);
    for (std::size_t at = LoadU32(archive.At(endRecord + 16, 4).data()); at < endRecord;) {
        const auto entry = archive.At(at, CentralEntrySize);
        const std::size_t nameLength = LoadU16(&entry[28]);
        const auto entryName = archive.At(at + CentralEntrySize, nameLength);
        if (Upper(std::string(entryName.begin(), entryName.end())) == wanted)
            return entry;
        at += CentralEntrySize + nameLength + LoadU16(&entry[30]) + LoadU16(&entry[32]);
    }
    return std::nullopt;
}

bool IsSkinArchive(const ArchiveBytes& archive) {
    if (archive.Size() < 4 || archive.At(0, 2)[0] != 'S' || archive.At(0, 2)[1] != 'K' ||
        archive.Size() < EndRecordSize)
        return false;
    const auto end = archive.At(archive.Size() - EndRecordSize, EndRecordSize);
    return LoadU32(&end[0]) == 0x06054B50u && LoadU16(&end[20]) == 0;
}

ExtractResult InflateFrom(std::span<const uint8_t> data, MemorySink& sink) {
    MemorySource source(data);
    return Inflate(source, sink) ? ExtractOk : ExtractFailed;
}

// The result of inflating the entry, before the length check.
ExtractResult InflateEntry(const ArchiveBytes& archive, std::span<const uint8_t> entry, MemorySink& sink,
                           const std::string& password) {
    const std::size_t local = LoadU32(&entry[42]);
    const auto header = archive.At(local, LocalHeaderSize);
    const auto data = archive.From(local + LocalHeaderSize + LoadU16(&header[26]) + LoadU16(&header[28]));
    const uint16_t flags = LoadU16(&entry[8]);
    if ((flags & 1u) == 0)
        return InflateFrom(data, sink);
    if (password.empty())
        return ExtractBadPassword;
    TraditionalCipher cipher(password);
    uint8_t last = 0;
    if (data.size() < EncryptionHeaderSize)
        throw BrokenArchive();
    for (uint8_t byte : data.first(EncryptionHeaderSize))
        last = cipher.Decrypt(byte);
    // Archivers that write the sizes after the data (flag bit 3) check against the time instead.
    const uint8_t check =
        (flags & 8u) ? uint8_t(LoadU16(&entry[12]) >> 8) : uint8_t(LoadU32(&entry[16]) >> 24);
    if (last != check)
        return ExtractBadPassword;
    std::vector<uint8_t> plain(data.begin() + EncryptionHeaderSize, data.end());
    for (uint8_t& byte : plain)
        byte = cipher.Decrypt(byte);
    return InflateFrom(plain, sink);
}

ExtractResult CheckLength(ExtractResult result, std::size_t length, std::size_t recorded) {
    if (length == 0 && result == ExtractOk)
        return ExtractFailed;
    return length != recorded ? ExtractBadPassword : result;
}

} // namespace

ExtractResult ExtractSkinEntry(std::span<const uint8_t> bytes, const std::string& entryName,
                               std::vector<uint8_t>& output, const std::string& password) {
    output.clear();
    const ArchiveBytes archive(bytes);
    std::optional<std::span<const uint8_t>> entry;
    try {
        if (!IsSkinArchive(archive) || !(entry = FindEntry(archive, entryName)))
            return ExtractFailed;
    } catch (const BrokenArchive&) {
        return ExtractFailed;
    }
    const std::size_t recorded = LoadU32(&(*entry)[24]);
    // One byte more than recorded is enough to tell that the length is wrong.
    MemorySink sink(recorded + 1);
    ExtractResult result = ExtractFailed;
    try {
        result = InflateEntry(archive, *entry, sink, password);
    } catch (const std::exception&) {
        result = ExtractFailed;
    }
    result = CheckLength(result, sink.Bytes().size(), recorded);
    if (result == ExtractOk)
        output = sink.Take();
    return result;
}

ExtractResult ExtractSkinEntry(const std::string& archivePath, const std::string& entryName,
                               std::vector<uint8_t>& output, const std::string& password) {
    output.clear();
    std::ifstream file(archivePath, std::ios::binary);
    if (!file)
        return ExtractFailed;
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return ExtractSkinEntry(std::span<const uint8_t>(bytes), entryName, output, password);
}

} // namespace fundara::skin
