#pragma once

#include "controls/AdvEditTypes.h"

#include <string_view>

namespace fundara::controls {

// Whether the decimals are complete where the caret stands (selection start in the window):
// a digit typed there would make one decimal too many.
bool DecimalsFull(const TAdvEditSettings& settings, std::string_view valueText, int selStart);

// Whether a separator typed at the selection start would break the grouping: it may only go
// exactly three characters from the nearest thousand separator.
bool SeparatorMisplaced(const TAdvEditSettings& settings, std::string_view valueText, int selStart);

// One more than the number of characters before the decimal separator, grouping left out:
// the integer part is full when this exceeds `LengthLimit`.
int IntegerPartEnd(std::u32string_view value, const TSeparators& separators);

} // namespace fundara::controls
