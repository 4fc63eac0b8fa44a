#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fundara::platform {

// The current user's settings: keys named by paths ("Software\Fundara\Form1"), each holding
// named string and integer values, kept in one text file in the user's configuration folder.
// Keys and value names are found without regard to letter case. The file looks like
//     [Software\Fundara\Form1]
//     "width"="2.00"
//     "count"=dword:0000000a
// with \\, \", \n, \r and \t escapes in strings. A file that does not parse is reported, never
// overwritten: reading it throws Exception naming the line.
class SettingsStore {
public:
    using Value = std::variant<std::string, uint32_t>;

    // $XDG_CONFIG_HOME/fundara/settings, else ~/.config/fundara/settings.
    static std::string DefaultPath();

    explicit SettingsStore(std::string path);
    static SettingsStore FromText(std::string_view text);

    std::optional<Value> Read(std::string_view key, std::string_view name) const;
    std::optional<std::string> ReadString(std::string_view key, std::string_view name) const;
    std::optional<uint32_t> ReadInteger(std::string_view key, std::string_view name) const;
    bool KeyExists(std::string_view key) const;

    // Each write replaces the file in one step; throws Exception when it cannot.
    void Write(std::string_view key, std::string_view name, const Value& value);
    bool DeleteValue(std::string_view key, std::string_view name);

    std::string Text() const;

private:
    SettingsStore() = default;
    struct Entry {
        std::string name;
        Value value;
    };
    struct Key {
        std::string path;
        std::vector<Entry> entries;
    };
    void Parse(std::string_view text);
    std::optional<size_t> FindKey(std::string_view path) const;
    void Save() const;

    std::string path_;
    std::vector<Key> keys_;
};

} // namespace fundara::platform
