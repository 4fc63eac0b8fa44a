// An SK2 file is a 24-byte header (its size at offset 12, the first record's offset at 20) and a
// chain of 77-byte records: a 64-byte key name ended by a zero byte or the field's end, a type
// byte, and the offset and length of the data, and the offset of the next record. The record whose
// next offset is 0 only ends the chain and holds no entry. All offsets count from the file's start.
#include "skin/Sk2RecordFile.h"

#include "platform/LittleEndian.h"
#include "skin/SkinError.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace fundara::skin {

namespace {

using platform::LoadU32;
using platform::StoreU32;

constexpr std::size_t HeaderSize = 24;
constexpr std::size_t RecordSize = 77;
constexpr std::size_t NameSize = 64;

std::span<const uint8_t> Within(std::span<const uint8_t> file, std::size_t offset, std::size_t count) {
    if (offset > file.size() || count > file.size() - offset)
        throw SkinError(FailedToReadSkinFile);
    return file.subspan(offset, count);
}

Sk2Record ReadRecord(std::span<const uint8_t> file, std::span<const uint8_t> record) {
    const auto nameEnd = std::find(record.begin(), record.begin() + NameSize, uint8_t(0));
    return {std::string(record.begin(), nameEnd), record[64],
            Within(file, LoadU32(&record[65]), LoadU32(&record[69]))};
}

} // namespace

std::vector<Sk2Record> ReadSk2Records(std::span<const uint8_t> file) {
    const std::size_t headerSize = LoadU32(&Within(file, 0, 16)[12]);
    const auto header = Within(file, 0, std::max(headerSize, HeaderSize));
    std::vector<Sk2Record> records;
    std::set<std::size_t> visited;
    for (std::size_t offset = LoadU32(&header[20]);;) {
        if (!visited.insert(offset).second)
            throw SkinError(FailedToReadSkinFile);
        const auto record = Within(file, offset, RecordSize);
        const std::size_t next = LoadU32(&record[73]);
        if (next == 0)
            return records;
        records.push_back(ReadRecord(file, record));
        offset = next;
    }
}

std::vector<uint8_t> WriteSk2Records(const std::vector<Sk2Record>& records) {
    std::size_t dataAt = HeaderSize + RecordSize * (records.size() + 1);
    std::vector<uint8_t> file(dataAt);
    StoreU32(&file[12], HeaderSize);
    StoreU32(&file[20], HeaderSize);
    for (std::size_t i = 0; i < records.size(); ++i) {
        uint8_t* record = &file[HeaderSize + RecordSize * i];
        std::memcpy(record, records[i].name.data(), std::min(records[i].name.size(), NameSize));
        record[64] = records[i].type;
        StoreU32(record + 65, uint32_t(dataAt));
        StoreU32(record + 69, uint32_t(records[i].data.size()));
        StoreU32(record + 73, uint32_t(HeaderSize + RecordSize * (i + 1)));
        dataAt += records[i].data.size();
    }
    for (const Sk2Record& record : records)
        file.insert(file.end(), record.data.begin(), record.data.end());
    return file;
}

} // namespace fundara::skin
