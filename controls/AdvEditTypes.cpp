/*
 * Builds the field's separators from the platform's regional settings and packs the version string
 * into a number.
 */
#include "controls/AdvEditTypes.h"

#include "controls/CodePoints.h"

#include <charconv>

namespace fundara::controls {

namespace {

// An empty regional separator falls back to the given default: '.' for decimal and ',' for
// thousand.
char32_t firstCharacter(std::string_view utf8, char32_t fallback) {
    const std::u32string characters = ToCodePoints(utf8);
    return characters.empty() ? fallback : characters.front();
}

} // namespace

TSeparators TSeparators::From(const platform::RegionalSettings& settings) {
    return {firstCharacter(settings.decimalSeparator, '.'), firstCharacter(settings.thousandSeparator, ',')};
}

uint32_t AdvEditVersionNumber() {
    uint32_t number = 0;
    const char* at = AdvEditVersion.data();
    const char* end = at + AdvEditVersion.size();
    for (; at < end; ++at) {
        unsigned part = 0;
        at = std::from_chars(at, end, part).ptr;
        number = (number << 8) | (part & 0xFF);
    }
    return number;
}

} // namespace fundara::controls
