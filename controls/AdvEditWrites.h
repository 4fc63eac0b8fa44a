#pragma once

#include "controls/AdvEditTypes.h"

#include <cstdint>
#include <string_view>

namespace fundara::controls {

// Each write answers the window content the field takes. A `Text` write leaves the field
// unmodified, a `ValueAsFloat` or `ValueAsInteger` write leaves it modified; the caret of a
// written text is at its start, as the edit puts it.

// `Text` written: an empty number reads "0", floats and money are formatted to `Precision`
// decimals, hexadecimal digits upper-cased, and the affixes put around the value.
TEditContent TextWrite(const TAdvEditSettings& settings, std::string_view value);
// `ValueAsFloat` and `ValueAsInteger` written; types that hold no number keep `current`.
TEditContent ValueAsFloatWrite(const TAdvEditSettings& settings, const TEditContent& current, double value);
TEditContent ValueAsIntegerWrite(const TAdvEditSettings& settings, const TEditContent& current,
                                 int32_t value);

// A money value regrouped; `Changed` tells that the window text differs, so the change
// notification this write causes is the field's own and not the user's.
struct TRegroupResult {
    TEditContent Content;
    bool Changed = false;
};
TRegroupResult RegroupMoneyText(const TAdvEditSettings& settings, const TEditContent& content);

// `Precision` changes only for the types it formats and only to a new value; the text is then
// formatted again, a text that holds no number becoming 0 (a value write: modified).
bool PrecisionWriteApplies(const TAdvEditSettings& settings, int16_t precision);
TEditContent ReformatForPrecision(const TAdvEditSettings& settings, const TEditContent& content);
// After `EditType` changed (`settings` holds the new type): the value the new type cannot hold
// becomes 0 (a value write), otherwise the content stays.
TEditContent ContentForNewEditType(const TAdvEditSettings& settings, const TEditContent& content);

struct TFieldChange {
    TEditContent Content;
    bool Modified = false;
};
// Leaving the field settles its value: an empty number becomes 0, floats and money are formatted
// to `Precision` decimals without counting that as the user's modification.
TFieldChange LeavingField(const TAdvEditSettings& settings, const TEditContent& content, bool isModified);

} // namespace fundara::controls
