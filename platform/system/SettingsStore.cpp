/*
 * Keeps the settings file in memory as a list of keys in file order, each with its list of named
 * values. Parse fills the list from text and throws at the first line it cannot read. Reads search
 * the list with case-insensitive matching. Each Write, and each DeleteValue that removes
 * something, rebuilds the whole text with Text and saves it through ReplaceFileContents when there
 * is a path. escaped and unescaped undo each other for the five escapes; formatValue and
 * parseValue do the same for the two value types.
 */
#include "platform/system/SettingsStore.h"

#include "platform/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/TextCase.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace fundara::platform {

namespace {

// The text a"b becomes "a\"b", quotes included.
std::string escaped(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        switch (ch) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += ch;
        }
    }
    return out + "\"";
}

// Reads a quoted, escaped string at the start of `text` and moves past it.
std::optional<std::string> unescaped(std::string_view& text) {
    if (text.empty() || text.front() != '"')
        return std::nullopt;
    std::string out;
    for (size_t i = 1; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '"') {
            // The view moves past the closing quote only on success; on failure it is left as it
            // was.
            text.remove_prefix(i + 1);
            return out;
        }
        if (ch != '\\') {
            out += ch;
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case '"':
            out += '"';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<SettingsStore::Value> parseValue(std::string_view text) {
    if (text.starts_with("dword:")) {
        text.remove_prefix(6);
        uint32_t number = 0;
        // Hexadecimal only, with no sign or prefix: "dword:A" gives 10, while "dword:", "dword:1g"
        // and values above FFFFFFFF are rejected.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
        if (error != std::errc() || end != text.data() + text.size() || text.empty())
            return std::nullopt;
        return number;
    }
    auto string = unescaped(text);
    // The closing quote must end the line; anything after it fails.
    if (!string || !text.empty())
        return std::nullopt;
    return *string;
}

std::string formatValue(const SettingsStore::Value& value) {
    if (const auto* number = std::get_if<uint32_t>(&value)) {
        char buffer[16];
        // Eight lower-case digits, so 10 is written as dword:0000000a; the buffer holds these 14
        // characters and the terminator.
        std::snprintf(buffer, sizeof buffer, "dword:%08x", *number);
        return buffer;
    }
    return escaped(std::get<std::string>(value));
}

} // namespace

std::string SettingsStore::DefaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_CONFIG_HOME is ignored; with HOME unset too, the path starts at "/.config".
    const std::string folder = config && *config == '/' ? config : std::string(home ? home : "") + "/.config";
    return folder + "/fundara/settings";
}

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
    if (const auto text = ReadFileContents(path_))
        Parse(*text);
}

SettingsStore SettingsStore::FromText(std::string_view text) {
    SettingsStore store;
    store.Parse(text);
    return store;
}

void SettingsStore::Parse(std::string_view text) {
    int lineNumber = 0;
    while (!text.empty()) {
        // Blank and comment lines are counted too, so the reported number matches the file's line.
        ++lineNumber;
        const size_t end = text.find('\n');
        std::string_view line = TrimSpaces(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r'))
            line = TrimSpaces(line.substr(0, line.size() - 1));
        if (line.empty() || line.starts_with(';'))
            continue;
        const auto fail = [&] {
            return Exception("Settings file " + path_ + " is damaged at line " + std::to_string(lineNumber));
        };
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3)
                throw fail();
            // A repeated header adds a second key with the same path. FindKey returns only the
            // first, so values under the later one are never read or changed.
            keys_.push_back({std::string(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        auto name = unescaped(line);
        // The name's closing quote must be followed directly by '='. Spaces around '=', or an
        // entry before any header, mark the file as damaged.
        if (!name || keys_.empty() || !line.starts_with('='))
            throw fail();
        const auto value = parseValue(line.substr(1));
        if (!value)
            throw fail();
        keys_.back().entries.push_back({*name, *value});
    }
}

std::optional<size_t> SettingsStore::FindKey(std::string_view path) const {
    for (size_t i = 0; i < keys_.size(); ++i)
        if (EqualsIgnoringCase(keys_[i].path, path))
            return i;
    return std::nullopt;
}

std::optional<SettingsStore::Value> SettingsStore::Read(std::string_view key, std::string_view name) const {
    if (const auto found = FindKey(key))
        for (const Entry& entry : keys_[*found].entries)
            if (EqualsIgnoringCase(entry.name, name))
                return entry.value;
    return std::nullopt;
}

std::optional<std::string> SettingsStore::ReadString(std::string_view key, std::string_view name) const {
    const auto value = Read(key, name);
    if (!value)
        return std::nullopt;
    if (const auto* number = std::get_if<uint32_t>(&*value))
        return std::to_string(*number);
    return std::get<std::string>(*value);
}

std::optional<uint32_t> SettingsStore::ReadInteger(std::string_view key, std::string_view name) const {
    const auto value = Read(key, name);
    // A string value is not converted, even when it holds digits.
    if (!value || !std::holds_alternative<uint32_t>(*value))
        return std::nullopt;
    return std::get<uint32_t>(*value);
}

bool SettingsStore::KeyExists(std::string_view key) const {
    return FindKey(key).has_value();
}

void SettingsStore::Write(std::string_view key, std::string_view name, const Value& value) {
    if (key.empty() || key.find_first_of("[]\r\n") != std::string_view::npos)
        throw Exception("Not a valid settings key: " + std::string(key));
    const auto index = FindKey(key);
    // A key found by case-insensitive match keeps its stored spelling; a new key is appended at
    // the end.
    Key& found = index ? keys_[*index] : keys_.emplace_back(Key{std::string(key), {}});
    const auto entry = std::find_if(found.entries.begin(), found.entries.end(),
                                    [&](const Entry& e) { return EqualsIgnoringCase(e.name, name); });
    if (entry != found.entries.end())
        entry->value = value;
    else
        found.entries.push_back({std::string(name), value});
    Save();
}

bool SettingsStore::DeleteValue(std::string_view key, std::string_view name) {
    const auto index = FindKey(key);
    if (!index)
        return false;
    // Every entry with a matching name is removed, and the key stays even when it ends up empty.
    const auto removed = std::erase_if(keys_[*index].entries,
                                       [&](const Entry& e) { return EqualsIgnoringCase(e.name, name); });
    if (removed > 0)
        Save();
    return removed > 0;
}

std::string SettingsStore::Text() const {
    std::string text;
    for (const Key& key : keys_) {
        text += "[" + key.path + "]\n";
        for (const Entry& entry : key.entries)
            text += escaped(entry.name) + "=" + formatValue(entry.value) + "\n";
        // Parse skips comments and blank lines, so each save writes the file in this layout, with
        // a blank line after every key.
        text += "\n";
    }
    return text;
}

void SettingsStore::Save() const {
    if (!path_.empty())
        ReplaceFileContents(path_, Text());
}

} // namespace fundara::platform
