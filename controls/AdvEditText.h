#pragma once

#include "controls/AdvEditTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fundara::controls {

// The value text (what `Text` reads) of a window text Prefix + value + Suffix.
std::string ValueText(const TAdvEditSettings& settings, std::string_view windowText);

// A number written with the locale's separators; grouping is dropped and anything that is not a
// number reads as 0.
double TextToFloat(std::string_view text, const TSeparators& separators);
// Hexadecimal digits in 32-bit wrap-around arithmetic; any other character counts as a 0 digit.
int32_t HexTextToInteger(std::string_view text);
TTextClass ClassifyText(std::string_view text, const TSeparators& separators);

// `ValueAsFloat` read from a value text, by the field's type.
double ValueAsFloat(const TAdvEditSettings& settings, std::string_view valueText);

} // namespace fundara::controls
