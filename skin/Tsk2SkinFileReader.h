#pragma once

#include "platform/gdi/Bitmap.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fundara::skin {

struct Sk2Record;

// The records of one skin file in four tables: bitmaps by key, and "KEY=value" lines for integers,
// flags and strings. Keys match without regard to case; the first of two equal keys is found.
class Tsk2SkinFileReader {
public:
    using NamedBitmap = std::pair<std::string, std::unique_ptr<platform::Bitmap>>;

    // Throws SkinError "Wrong password!" or "Failed to read skin file!" when the entry cannot be
    // extracted; a record that does not read (a broken bitmap) throws its own error.
    Tsk2SkinFileReader(const std::string& fileName, const std::string& password);
    Tsk2SkinFileReader(std::span<const uint8_t> archive, const std::string& password);

    const platform::Bitmap* FindBitmap(std::string_view name) const;
    platform::Bitmap* FindBitmap(std::string_view name);
    // -1 when the key is absent or its value is no integer.
    int32_t GetIntegerValue(std::string_view name) const;
    // False when the key is absent, its value is 0 or no integer.
    bool GetFlagValue(std::string_view name) const;
    // Every bitmap becomes transparent in this colour.
    void SetTransparentColor(platform::COLORREF color);

    const std::vector<NamedBitmap>& Bitmaps() const { return bitmaps_; }
    const std::vector<std::string>& Integers() const { return integers_; }
    const std::vector<std::string>& Flags() const { return flags_; }
    const std::vector<std::string>& Strings() const { return strings_; }

private:
    void ReadRecords(std::span<const uint8_t> file);
    // Adds the record's bitmap, counting its pixels into the skin's total.
    void AddBitmap(const Sk2Record& record, int64_t& pixels);

    std::vector<NamedBitmap> bitmaps_;
    std::vector<std::string> integers_;
    std::vector<std::string> flags_;
    std::vector<std::string> strings_;
};

} // namespace fundara::skin
