#pragma once

#include "framework/classes/TPersistent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fundara::framework {

// An ordered list of strings, each with an object value beside it (a list box keeps the index
// of its entry there). Indexes out of range throw EStringListError.
class TStringList : public TPersistent {
    FUNDARA_CLASS()
public:
    int Count() const { return int(items_.size()); }
    const std::string& Strings(int index) const;
    void SetStrings(int index, std::string_view value);
    intptr_t Objects(int index) const;
    void SetObjects(int index, intptr_t value);

    int Add(std::string_view value, intptr_t object = 0);
    void Insert(int index, std::string_view value, intptr_t object = 0);
    void Delete(int index);
    void Clear() { items_.clear(); }
    // The first string equal to `value` without regard to letter case, or -1.
    int IndexOf(std::string_view value) const;

    // The strings joined, each followed by a line break; setting splits at LF or CRLF.
    std::string Text() const;
    void SetText(std::string_view text);
    std::vector<std::string> ToVector() const;
    void Assign(const TPersistent& Source) override;

private:
    struct Item {
        std::string text;
        intptr_t object = 0;
    };
    size_t Checked(int index, bool allowEnd = false) const;

    std::vector<Item> items_;
};

} // namespace fundara::framework
