#pragma once

#include "controls/AdvEditTypes.h"

#include <string>
#include <string_view>

namespace fundara::controls {

// The value part of a field's window text (Prefix + value + Suffix) in characters, with the
// selection translated into value positions. The caret may lie inside the prefix (negative) when
// the window's selection does; the rules decide what that means.
struct TValueView {
    std::u32string Value;
    int PrefixLength = 0;
    int Caret = 0;
    int SelLength = 0;

    int Length() const { return int(Value.size()); }
    // The selected part clipped to the value, as [first, last).
    int SelectionFirst() const;
    int SelectionLast() const;
};

TValueView ViewOf(const TAdvEditSettings& settings, const TEditContent& content);
// The window content for a value with the caret and selection given in value positions.
TEditContent ContentOf(const TAdvEditSettings& settings, std::u32string_view value, int caret,
                       int selLength = 0);

bool IsDigit(char32_t character);
bool IsHexDigit(char32_t character);
bool IsAsciiAlphaNumeric(char32_t character);
// Index of the first occurrence, or -1.
int IndexOf(std::u32string_view text, char32_t character);
bool Contains(std::u32string_view text, char32_t character);
std::u32string WithoutCharacter(std::u32string_view text, char32_t character);
int CharacterCount(std::string_view utf8);

} // namespace fundara::controls
