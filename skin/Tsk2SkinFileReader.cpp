/*
 * Pulls the skin entry out of a password-protected archive, given as a path or as bytes in memory,
 * and sorts its records into four tables: decoded bitmaps, and "name=value" text lines for
 * integers, flags and strings. The constructor does all the work. A failed extraction, an integer
 * record over four bytes, an empty flag record or too many bitmap pixels in total throws
 * SkinError. Later lookups scan a table in order with SameKey, so the first of two equal keys
 * wins. Integer and flag values are parsed back out of their text lines.
 */
#include "skin/Tsk2SkinFileReader.h"

#include "platform/LittleEndian.h"
#include "platform/gdi/BmpCodec.h"
#include "skin/Sk2RecordFile.h"
#include "skin/SkinArchive.h"
#include "skin/SkinError.h"
#include "skin/SkinKeys.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace fundara::skin {

namespace {

// The one archive entry that both constructors extract.
constexpr const char* EntryName = "SKINDATA.SK2";
// Bitmaps of one skin together; a skin file holds at most a few dozen small ones, and records
// may share data, so a small file could otherwise ask for many large pictures.
constexpr int64_t MaxSkinPixels = int64_t(1) << 24;

// A bad password gets its own error; every other result except ExtractOk gets the generic read
// error.
void ThrowUnlessExtracted(ExtractResult result) {
    if (result == ExtractBadPassword)
        throw SkinError(WrongPassword);
    if (result != ExtractOk)
        throw SkinError(FailedToReadSkinFile);
}

// An integer record holds up to four bytes, least significant first.
int32_t IntegerOf(std::span<const uint8_t> data) {
    if (data.size() > 4)
        throw SkinError(FailedToReadSkinFile);
    // The buffer is zero-filled, so a short record reads as a smaller number: the bytes {0x34,
    // 0x12} give 0x1234 = 4660, and an empty record gives 0.
    uint8_t bytes[4] = {};
    std::copy(data.begin(), data.end(), bytes);
    return int32_t(platform::LoadU32(bytes));
}

// Only the first byte counts; any later bytes are ignored.
unsigned ByteOf(std::span<const uint8_t> data) {
    if (data.empty())
        throw SkinError(FailedToReadSkinFile);
    return data[0];
}

// Every line that ReadRecords builds has '=' right after the record name, so the key is the text
// before the first '='.
std::optional<int32_t> ValueOf(const std::vector<std::string>& lines, std::string_view name) {
    for (const std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (!SameKey(std::string_view(line).substr(0, equals), name))
            continue;
        int32_t value = 0;
        const char* end = line.data() + line.size();
        // The whole rest of the line must be a decimal int32_t: "W=12" gives 12, while "W=12x" or
        // "W=" give nullopt. The scan stops at the first matching key even then, so later lines
        // with the same key are never tried.
        const auto [stop, error] = std::from_chars(line.data() + equals + 1, end, value);
        if (error != std::errc() || stop != end)
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

} // namespace

// The constructor throws before reading anything when extraction fails, so no reader object is
// left behind.
Tsk2SkinFileReader::Tsk2SkinFileReader(const std::string& fileName, const std::string& password) {
    std::vector<uint8_t> entry;
    ThrowUnlessExtracted(ExtractSkinEntry(fileName, EntryName, entry, password));
    ReadRecords(entry);
}

// Does the same as the path constructor, for an archive already held in memory.
Tsk2SkinFileReader::Tsk2SkinFileReader(std::span<const uint8_t> archive, const std::string& password) {
    std::vector<uint8_t> entry;
    ThrowUnlessExtracted(ExtractSkinEntry(archive, EntryName, entry, password));
    ReadRecords(entry);
}

void Tsk2SkinFileReader::ReadRecords(std::span<const uint8_t> file) {
    // This running total covers every bitmap record of this one file; AddBitmap checks it after
    // each picture is decoded.
    int64_t pixels = 0;
    // Records are handled in file order, and that order decides which of two duplicate keys the
    // lookups find.
    for (const Sk2Record& record : ReadSk2Records(file)) {
        const std::string prefix = record.name + "=";
        // A type value that matches none of the four cases falls through the switch and the record
        // is dropped.
        switch (Sk2RecordType(record.type)) {
        case Sk2RecordType::Bitmap:
            AddBitmap(record, pixels);
            break;
        case Sk2RecordType::Integer:
            integers_.push_back(prefix + std::to_string(IntegerOf(record.data)));
            break;
        case Sk2RecordType::Flag:
            flags_.push_back(prefix + std::to_string(ByteOf(record.data)));
            break;
        case Sk2RecordType::String:
            // The string bytes are copied as they are, so a value may itself contain '='.
            strings_.push_back(prefix + std::string(record.data.begin(), record.data.end()));
            break;
        }
    }
}

void Tsk2SkinFileReader::AddBitmap(const Sk2Record& record, int64_t& pixels) {
    // The bitmap is decoded before it is counted, so a broken bitmap throws its own error from
    // DecodeBmp rather than SkinError.
    auto bitmap = std::make_unique<platform::Bitmap>(platform::DecodeBmp(record.data));
    // The product is taken in 64 bits. Four 2048×2048 bitmaps make exactly 16,777,216 pixels and
    // pass; one more pixel throws.
    pixels += int64_t(bitmap->Width()) * bitmap->Height();
    if (pixels > MaxSkinPixels)
        throw SkinError(FailedToReadSkinFile);
    bitmaps_.emplace_back(record.name, std::move(bitmap));
}

const platform::Bitmap* Tsk2SkinFileReader::FindBitmap(std::string_view name) const {
    // This is a linear scan in file order that returns the first key equal to the name, ignoring
    // case.
    const auto found = std::find_if(bitmaps_.begin(), bitmaps_.end(),
                                    [name](const NamedBitmap& entry) { return SameKey(entry.first, name); });
    return found == bitmaps_.end() ? nullptr : found->second.get();
}

platform::Bitmap* Tsk2SkinFileReader::FindBitmap(std::string_view name) {
    // The const_cast only strips the const that the const overload added. The bitmaps themselves
    // are held through non-const unique_ptrs.
    return const_cast<platform::Bitmap*>(std::as_const(*this).FindBitmap(name));
}

int32_t Tsk2SkinFileReader::GetIntegerValue(std::string_view name) const {
    // A stored value of -1 gives the same answer as an absent key.
    return ValueOf(integers_, name).value_or(-1);
}

bool Tsk2SkinFileReader::GetFlagValue(std::string_view name) const {
    // Any nonzero value counts as true, for example "F=2".
    return ValueOf(flags_, name).value_or(0) != 0;
}

void Tsk2SkinFileReader::SetTransparentColor(platform::COLORREF color) {
    // This applies to every bitmap, whatever its key; calling it again replaces the colour in all
    // of them.
    for (auto& [name, bitmap] : bitmaps_) {
        bitmap->SetTransparent(true);
        bitmap->SetTransparentColor(color);
    }
}

} // namespace fundara::skin
