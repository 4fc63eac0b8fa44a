/*
 * Turns a field's value text into numbers and sorts texts into number classes, by the field's type
 * and the locale's separators. Texts are decoded to code points first, so every test and position
 * works on characters. ClassifyText narrows a set of candidate classes one character at a time and
 * then checks how many signs and decimal separators there are. ValueAsFloat picks a parser for
 * each edit type and reads anything it cannot parse as 0.
 */
#include "controls/AdvEditText.h"

#include "controls/AdvEditValue.h"
#include "controls/CodePoints.h"
#include "framework/NumberFormat.h"

namespace fundara::controls {

namespace {

// Any character that is not a hexadecimal digit yields 0, which is what lets HexTextToInteger
// count a minus or a stray letter as a zero digit.
int hexDigit(char32_t character) {
    if (!IsHexDigit(character))
        return 0;
    if (IsDigit(character))
        return int(character - '0');
    return int((character | 0x20) - 'a' + 10); // 0x20 lower-cases an ASCII letter
}

// The candidate classes of ClassifyText; the float test names the literal separators on
// purpose, only the grouping check uses the locale's.
struct Candidates {
    bool integer = true;
    bool floating = true;
    bool hex = true;
};

// A candidate survives only while every character so far fits it, and once false it stays false.
// For "1A" the integer and float candidates drop at 'A' and only hex remains.
void narrow(Candidates& candidates, char32_t character) {
    const bool digitOrMinus = IsDigit(character) || character == '-';
    candidates.integer = candidates.integer && digitOrMinus;
    candidates.floating = candidates.floating && (digitOrMinus || character == ',' || character == '.');
    candidates.hex = candidates.hex && (character == '-' || IsHexDigit(character));
}

// Integer wins over float and float over hex, so "12" is IntegerText although all three candidates
// hold, and "ff" is HexText.
TTextClass resultOf(const Candidates& candidates) {
    if (candidates.integer)
        return IntegerText;
    if (candidates.floating)
        return FloatText;
    return candidates.hex ? HexText : OtherText;
}

// These are the values that hold no digit yet; both read as 0.
bool isEmptyOrMinus(std::u32string_view value) {
    return value.empty() || value == U"-";
}

// A money text may end in its decimal separator while it is typed; that reads as the integer.
std::u32string settledMoneyText(std::u32string_view value, const TSeparators& separators) {
    // With '.' as decimal and ',' as thousand separator, "1,234." loses its grouping to become
    // "1234." and then its trailing separator to become "1234".
    std::u32string text = WithoutCharacter(value, separators.Thousand);
    if (!text.empty() && IndexOf(text, separators.Decimal) == int(text.size()) - 1)
        text.pop_back();
    return text;
}

} // namespace

// The window text is wrapped as content with no selection, since only the value part of the view
// is used.
std::string ValueText(const TAdvEditSettings& settings, std::string_view windowText) {
    return ToUtf8(ViewOf(settings, {std::string(windowText)}).Value);
}

double TextToFloat(std::string_view text, const TSeparators& separators) {
    // With ',' as decimal and '.' as thousand separator, "1.234,5" becomes "1234,5" before parsing
    // and reads as 1234.5; a failed parse gives 0.0.
    const std::string plain = ToUtf8(WithoutCharacter(ToCodePoints(text), separators.Thousand));
    return framework::TryTextToFloat(plain, ToUtf8(separators.Decimal)).value_or(0.0);
}

int32_t HexTextToInteger(std::string_view text) {
    uint32_t value = 0;
    uint32_t weight = 1;
    const std::u32string characters = ToCodePoints(text);
    // Digits are read from the last one, each weighted by the next power of 16, so "FF" gives 15 +
    // 15*16 = 255. The unsigned sum wraps past 32 bits, and "FFFFFFFF" comes back as -1 through
    // the final conversion.
    for (auto at = characters.rbegin(); at != characters.rend(); ++at) {
        value += uint32_t(hexDigit(*at)) * weight;
        weight *= 16;
    }
    return int32_t(value);
}

TTextClass ClassifyText(std::string_view text, const TSeparators& separators) {
    const std::u32string characters = ToCodePoints(text);
    if (characters.empty())
        return OtherText;
    Candidates candidates;
    // lastThousand is a 1-based position. Starting it at -1 makes a separator in first position
    // fail the gap test (1 - -1 = 2), while "1,234" passes it (2 - -1 = 3).
    int lastThousand = -1;
    int decimals = 0;
    int minuses = 0;
    // i counts from 1 so that the gap test compares 1-based positions; "1,2,3" fails at its second
    // separator, where 4 - 2 = 2.
    for (int i = 1; i <= int(characters.size()); ++i) {
        const char32_t character = characters[size_t(i - 1)];
        narrow(candidates, character);
        if (character == separators.Thousand) {
            // A group shorter than two characters cannot be a grouped number.
            if (i - lastThousand < 3)
                candidates.floating = false;
            lastThousand = i;
        }
        decimals += character == separators.Decimal;
        minuses += character == '-';
    }
    // More than one minus or decimal separator rules out every class before the candidates are
    // consulted; with '.' as decimal separator, "1.2.3" and "--1" are both OtherText.
    return minuses > 1 || decimals > 1 ? OtherText : resultOf(candidates);
}

double ValueAsFloat(const TAdvEditSettings& settings, std::string_view valueText) {
    const std::u32string value = ToCodePoints(valueText);
    switch (settings.EditType) {
    case etNumeric:
    case etFloat:
        // A lone "-", typed at the start of a negative number, reads as 0.
        return isEmptyOrMinus(value) ? 0.0 : TextToFloat(valueText, settings.Separators);
    case etMoney: {
        const std::u32string settled = settledMoneyText(value, settings.Separators);
        return isEmptyOrMinus(settled) ? 0.0 : TextToFloat(ToUtf8(settled), settings.Separators);
    }
    case etHex:
        // The signed 32-bit pattern from HexTextToInteger is widened to double, so "FFFFFFFF"
        // yields -1.0.
        return value.empty() ? 0.0 : HexTextToInteger(valueText);
    case etString:
        // A plain number whatever the locale; anything else (an unfinished number too) reads as 0.
        return framework::TryTextToFloat(valueText, ".").value_or(0.0);
    default:
        return 0.0;
    }
}

} // namespace fundara::controls
