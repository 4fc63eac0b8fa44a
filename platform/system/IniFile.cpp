/*
 * Holds an INI file as its list of lines and answers every read by scanning them again through
 * Find, which locates a section and an entry inside it. Writes edit the line list in place, so
 * comments, blank lines and unrecognised lines survive. Each write then saves the whole text
 * through ReplaceFileContents when the object has a path. Objects made by FromText have no path
 * and never touch the disk.
 */
#include "platform/system/IniFile.h"

#include "platform/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/TextCase.h"

#include <charconv>
#include <optional>

namespace fundara::platform {

namespace {

constexpr size_t npos = std::string::npos;

// The name inside "[name]", or nothing when the line is no section header.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = TrimSpaces(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const size_t close = line.find(']');
    if (close == npos)
        return std::nullopt;
    // Text after ']' is ignored: "[ Colors ] x" names the section "Colors".
    return TrimSpaces(line.substr(1, close - 1));
}

std::optional<std::string_view> entryName(std::string_view line) {
    const size_t equals = line.find('=');
    // A line whose trimmed text starts with ';' is a comment even when it holds '='.
    if (equals == npos || TrimSpaces(line).starts_with(';'))
        return std::nullopt;
    return TrimSpaces(line.substr(0, equals));
}

std::string_view entryValue(std::string_view line) {
    // Everything after the first '=' is the value, so the line Title = "a=b" reads as a=b.
    std::string_view value = TrimSpaces(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        // A final newline ends the loop without adding an empty line, and a CR before each LF is
        // dropped.
        text = end == npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    if (const auto text = ReadFileContents(path_))
        lines_ = splitLines(*text);
}

IniFile IniFile::FromText(std::string_view text) {
    IniFile file;
    file.lines_ = splitLines(text);
    return file;
}

IniFile::Place IniFile::Find(std::string_view section, std::string_view entry) const {
    Place place{npos, npos};
    bool inSection = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (const auto header = sectionName(lines_[i])) {
            // Any later header ends the matched section, including a second header of the same
            // name, so only a section's first occurrence is searched.
            if (inSection)
                return place;
            inSection = EqualsIgnoringCase(*header, section);
        } else if (inSection) {
            if (!TrimSpaces(lines_[i]).empty())
                place.sectionEnd = i + 1;
            const auto name = entryName(lines_[i]);
            // When a name repeats, the first matching entry wins.
            if (name && place.entryLine == npos && EqualsIgnoringCase(*name, entry))
                place.entryLine = i;
        }
        // This sets sectionEnd on the header line itself, so a section holding only blank lines
        // still has a place right after its header.
        if (inSection && place.sectionEnd == npos)
            place.sectionEnd = i + 1;
    }
    return place;
}

std::string IniFile::ReadString(std::string_view section, std::string_view entry,
                                std::string_view defaultValue) const {
    const Place place = Find(section, entry);
    return std::string(place.entryLine == npos ? defaultValue : entryValue(lines_[place.entryLine]));
}

int64_t IniFile::ReadInteger(std::string_view section, std::string_view entry, int64_t defaultValue) const {
    const std::string text = ReadString(section, entry, "");
    std::string_view digits = text;
    int base = 10;
    if (digits.starts_with("0x") || digits.starts_with("0X") || digits.starts_with("$")) {
        digits.remove_prefix(digits.front() == '$' ? 1 : 2);
        base = 16;
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // "$1F" and "0x1F" read as 31, and "-5" as -5. "0x" alone, "12abc" and values outside int64_t
    // give the default.
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? value
                                                                                           : defaultValue;
}

bool IniFile::SectionExists(std::string_view section) const {
    // sectionEnd is set as soon as the header matches, so an empty section counts as existing.
    return Find(section, "").sectionEnd != npos;
}

void IniFile::WriteString(std::string_view section, std::string_view entry, std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos)
        throw Exception("An INI file value cannot hold a line break");
    if (entry.empty() || entry.find_first_of("=\r\n") != std::string_view::npos || TrimSpaces(entry) != entry)
        throw Exception("Not a valid INI file entry name: " + std::string(entry));
    if (section.find_first_of("]\r\n") != std::string_view::npos)
        throw Exception("Not a valid INI file section name: " + std::string(section));
    // The value is stored as given; one that begins and ends with '"' reads back without those
    // quotes.
    const std::string line = std::string(entry) + "=" + std::string(value);
    const Place place = Find(section, entry);
    if (place.entryLine != npos) {
        // The line is rebuilt from the caller's spelling of the entry name, replacing the old
        // line's letter case.
        lines_[place.entryLine] = line;
    } else if (place.sectionEnd != npos) {
        lines_.insert(lines_.begin() + long(place.sectionEnd), line);
    } else {
        // A blank line separates the new section from non-blank text before it.
        if (!lines_.empty() && !TrimSpaces(lines_.back()).empty())
            lines_.emplace_back();
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(line);
    }
    Save();
}

void IniFile::WriteInteger(std::string_view section, std::string_view entry, int64_t value) {
    WriteString(section, entry, std::to_string(value));
}

std::string IniFile::Text() const {
    std::string text;
    // Each line gets a single '\n', so saved files end with a newline and use LF only.
    for (const std::string& line : lines_)
        text += line + "\n";
    return text;
}

void IniFile::Save() const {
    if (!path_.empty())
        ReplaceFileContents(path_, Text());
}

} // namespace fundara::platform
