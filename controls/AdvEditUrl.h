#pragma once

#include <string_view>

namespace fundara::controls {

// Whether a value reads as an address to open: it names a scheme ("://"), is a mail address (an
// "@" after the first character) or starts with "www." in any case.
bool IsUrlText(std::string_view text);

// How many characters of an address precede what the user would edit: everything up to and
// including "://" or "mailto:"; 0 for any other text.
int UrlSchemeLength(std::string_view text);

} // namespace fundara::controls
