/*
 * Splits a field's window text into prefix, value and suffix, and rebuilds window content from a
 * value. ViewOf and ContentOf mirror each other over positions: one subtracts the prefix's
 * character length from the selection start and the other adds it back. The character tests and
 * search helpers work on code points and check only ASCII ranges.
 */
#include "controls/AdvEditValue.h"

#include "controls/CodePoints.h"

#include <algorithm>

namespace fundara::controls {

// A caret inside the prefix is negative and clamps to 0; a caret past the end clamps to Length().
int TValueView::SelectionFirst() const {
    return std::clamp(Caret, 0, Length());
}

int TValueView::SelectionLast() const {
    // The end is never before the start: with Value "12", Caret -1 and SelLength 2, first is 0 and
    // last is clamp(1, 0, 2) = 1.
    return std::clamp(Caret + SelLength, SelectionFirst(), Length());
}

TValueView ViewOf(const TAdvEditSettings& settings, const TEditContent& content) {
    std::u32string window = ToCodePoints(content.Text);
    const std::u32string prefix = ToCodePoints(settings.Prefix);
    // A window that does not start with the prefix keeps all its characters, yet the caret is
    // still shifted by the prefix length.
    if (!prefix.empty() && window.starts_with(prefix))
        window.erase(0, prefix.size());
    // The suffix's length is cut whatever the last characters are: the window text is only ever
    // built with the suffix at its end.
    window.resize(window.size() - std::min(window.size(), ToCodePoints(settings.Suffix).size()));
    const int prefixLength = int(prefix.size());
    // With Prefix "$", the window "$12" and SelStart 3 give the value "12" with caret 2.
    return {window, prefixLength, content.SelStart - prefixLength, content.SelLength};
}

TEditContent ContentOf(const TAdvEditSettings& settings, std::u32string_view value, int caret,
                       int selLength) {
    const int prefixLength = CharacterCount(settings.Prefix);
    // The prefix is measured in characters, not bytes, so a multi-byte prefix still puts the caret
    // at the right place.
    return {settings.Prefix + ToUtf8(value) + settings.Suffix, prefixLength + caret, selLength};
}

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

bool IsHexDigit(char32_t character) {
    return IsDigit(character) || (character >= 'A' && character <= 'F') ||
           (character >= 'a' && character <= 'f');
}

bool IsAsciiAlphaNumeric(char32_t character) {
    return IsDigit(character) || (character >= 'A' && character <= 'Z') ||
           (character >= 'a' && character <= 'z');
}

int IndexOf(std::u32string_view text, char32_t character) {
    const size_t at = text.find(character);
    return at == std::u32string_view::npos ? -1 : int(at);
}

bool Contains(std::u32string_view text, char32_t character) {
    return IndexOf(text, character) >= 0;
}

std::u32string WithoutCharacter(std::u32string_view text, char32_t character) {
    std::u32string result;
    for (char32_t each : text)
        if (each != character)
            result += each;
    return result;
}

int CharacterCount(std::string_view utf8) {
    return int(ToCodePoints(utf8).size());
}

} // namespace fundara::controls
