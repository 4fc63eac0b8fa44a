#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fundara::platform {

// An INI file with the classic semantics: "[section]" headers, "entry=value" lines, ';' comments.
// Sections and entries are found without regard to letter case; a missing file, section or
// entry reads as the default. Values are trimmed, and one pair of surrounding double quotes is
// taken off. Writing keeps every other line as it was and replaces the file in one step.
class IniFile {
public:
    explicit IniFile(std::string path);

    // Parses text as the contents of an INI file (what the constructor does with the file).
    static IniFile FromText(std::string_view text);

    const std::string& FileName() const { return path_; }

    std::string ReadString(std::string_view section, std::string_view entry,
                           std::string_view defaultValue) const;
    // Decimal, or hexadecimal after "0x" or "$"; anything else reads as the default.
    int64_t ReadInteger(std::string_view section, std::string_view entry, int64_t defaultValue) const;
    bool SectionExists(std::string_view section) const;

    // Throws Exception when the value holds a line break or the file cannot be written.
    void WriteString(std::string_view section, std::string_view entry, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view entry, int64_t value);

    std::string Text() const;

private:
    IniFile() = default;
    struct Place {
        size_t sectionEnd; // one past the section's last line; npos when the section is missing
        size_t entryLine;  // npos when the entry is missing
    };
    Place Find(std::string_view section, std::string_view entry) const;
    void Save() const;

    std::string path_;
    std::vector<std::string> lines_;
};

} // namespace fundara::platform
