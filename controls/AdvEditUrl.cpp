/*
 * Tests whether a value looks like an address and measures its scheme, working on the raw UTF-8
 * bytes and converting only the final length to characters.
 */
#include "controls/AdvEditUrl.h"

#include "controls/AdvEditValue.h"

#include <algorithm>
#include <cctype>

namespace fundara::controls {

namespace {

// Case is folded byte by byte, with each byte cast to unsigned char so that bytes above 127 stay
// valid arguments for tolower.
bool startsWithInAnyCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

bool IsUrlText(std::string_view text) {
    // The search for '@' starts at index 1, so "@name" is not a mail address but "a@b" is.
    return text.find("://") != std::string_view::npos || text.find('@', 1) != std::string_view::npos ||
           startsWithInAnyCase(text, "www.");
}

int UrlSchemeLength(std::string_view text) {
    for (const std::string_view scheme : {std::string_view("://"), std::string_view("mailto:")})
        if (const size_t at = text.find(scheme); at != std::string_view::npos)
            return CharacterCount(text.substr(0, at + scheme.size()));
    return 0;
}

} // namespace fundara::controls
