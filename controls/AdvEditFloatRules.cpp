/*
 * Pure helpers that the float and money key rules use to test the value text, without prefix or
 * suffix, against Precision, the thousand grouping and LengthLimit. Each helper turns the window
 * selection start into a value index by subtracting the prefix's character count.
 */
#include "controls/AdvEditFloatRules.h"

#include "controls/AdvEditValue.h"
#include "controls/CodePoints.h"

#include <algorithm>
#include <cstdlib>

namespace fundara::controls {

bool DecimalsFull(const TAdvEditSettings& settings, std::string_view valueText, int selStart) {
    const std::u32string value = ToCodePoints(valueText);
    const int caret = selStart - CharacterCount(settings.Prefix);
    // This is one past the decimal separator, so 0 means the value has no separator.
    const int separator = IndexOf(value, settings.Separators.Decimal) + 1;
    const int length = int(value.size());
    // Example: Precision 2, value "1.5", caret 3 gives separator 2 and length 3; the test reaches
    // 3-2 >= 2, which is false, so the decimals are not full.
    if (settings.Precision <= 0 || length - caret > settings.Precision || separator == 0 || caret < separator)
        return false;
    return length - separator >= settings.Precision;
}

bool SeparatorMisplaced(const TAdvEditSettings& settings, std::string_view valueText, int selStart) {
    std::u32string value = ToCodePoints(valueText);
    const char32_t thousand = settings.Separators.Thousand;
    if (!Contains(value, thousand))
        return false;
    int caret = selStart - CharacterCount(settings.Prefix);
    int best = int(value.size());
    // Walk the groups, measuring the caret's distance to each separator from the group before.
    for (int separator = IndexOf(value, thousand) + 1; separator > 0;
         separator = IndexOf(value, thousand) + 1) {
        const int distance = std::abs(separator - caret);
        best = std::min(best, distance);
        if (distance < 3)
            return true;
        // The walked group is erased next. The caret is rebased onto the remaining text only when
        // it lies beyond the erased part.
        if (caret > separator)
            caret -= separator;
        value.erase(0, size_t(separator));
    }
    return best > 3;
}

int IntegerPartEnd(std::u32string_view value, const TSeparators& separators) {
    const std::u32string plain = WithoutCharacter(value, separators.Thousand);
    const int separator = IndexOf(plain, separators.Decimal);
    // Without a decimal separator the result is the whole length plus one: "1,234" with thousand
    // "," gives "1234", so 5.
    return separator < 0 ? int(plain.size()) + 1 : separator + 1;
}

} // namespace fundara::controls
