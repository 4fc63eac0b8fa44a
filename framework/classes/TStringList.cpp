/*
 * Implements TStringList as a vector of text/object pairs. Every indexed access goes through
 * Checked, lookup ignores letter case, and the entries convert to and from one line-broken text.
 * The class is registered under the name TStringList with TPersistent as its parent. Assign copies
 * the entries of another list and leaves any other source to TPersistent.
 */
#include "framework/classes/TStringList.h"

#include "framework/SysUtils.h"
#include "framework/classes/TClassBuilder.h"
#include "platform/system/TextCase.h"

namespace fundara::framework {

FUNDARA_DEFINE_CLASS(TStringList, [] {
    return TClassBuilder<TStringList>("TStringList", &TPersistent::StaticClass()).Build();
})

size_t TStringList::Checked(int index, bool allowEnd) const {
    // Insert may target one past the last entry, which appends, so allowEnd widens the limit by
    // one. Example: with 3 items Insert accepts 0 to 3, while the other accessors accept 0 to 2.
    const int limit = Count() + (allowEnd ? 1 : 0);
    if (index < 0 || index >= limit)
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    return size_t(index);
}

const std::string& TStringList::Strings(int index) const {
    return items_[Checked(index)].text;
}
void TStringList::SetStrings(int index, std::string_view value) {
    items_[Checked(index)].text = value;
}
intptr_t TStringList::Objects(int index) const {
    return items_[Checked(index)].object;
}
void TStringList::SetObjects(int index, intptr_t value) {
    items_[Checked(index)].object = value;
}

int TStringList::Add(std::string_view value, intptr_t object) {
    items_.push_back({std::string(value), object});
    // The new entry is always last, so its index is Count minus one.
    return Count() - 1;
}

void TStringList::Insert(int index, std::string_view value, intptr_t object) {
    items_.insert(items_.begin() + long(Checked(index, true)), {std::string(value), object});
}

void TStringList::Delete(int index) {
    items_.erase(items_.begin() + long(Checked(index)));
}

int TStringList::IndexOf(std::string_view value) const {
    for (int i = 0; i < Count(); ++i)
        if (platform::EqualsIgnoringCase(items_[size_t(i)].text, value))
            return i;
    return -1;
}

std::string TStringList::Text() const {
    std::string text;
    for (const Item& item : items_)
        text += item.text + "\n";
    return text;
}

// All entries are replaced. A final line break adds no empty entry: "a", LF, "b", LF gives two
// strings, the same as without the last LF. Two LFs in a row keep an empty line between them. A
// trailing CR is dropped from each line so CRLF text splits the same way.
void TStringList::SetText(std::string_view text) {
    items_.clear();
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        Add(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

std::vector<std::string> TStringList::ToVector() const {
    std::vector<std::string> strings;
    for (const Item& item : items_)
        strings.push_back(item.text);
    return strings;
}

// Assigning a list to itself changes nothing. The object values are copied along with the strings.
void TStringList::Assign(const TPersistent& Source) {
    const auto* list = dynamic_cast<const TStringList*>(&Source);
    if (!list)
        TPersistent::Assign(Source);
    else if (list != this)
        items_ = list->items_;
}

} // namespace fundara::framework
