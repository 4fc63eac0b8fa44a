/*
 * Converts letter case over Unicode code points. Texts are decoded to UTF-32, converted one code
 * point at a time and encoded back to UTF-8. The character functions consult a C.UTF-8
 * character-type locale that is created once and used through the _l functions; if that locale
 * can't be made, they fall back to ASCII rules. MixedCaseText first capitalises each letter at a
 * word start and lowers the others, then applies the Mac/Mc and closing-numeral patterns.
 */
#include "controls/AdvEditCase.h"

#include "controls/CodePoints.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

namespace fundara::controls {

namespace {

// The C library's Unicode character tables, whatever locale the user runs: nothing here
// depends on the user's settings, and the process's own locale stays untouched.
locale_t unicodeCharacters() {
    // A static local is initialised only once; it holds null if the locale is unavailable, which
    // sends every caller to the ASCII branch.
    static const locale_t characters = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    return characters;
}

bool isAsciiUpper(char32_t character) {
    return character >= 'A' && character <= 'Z';
}

bool isAsciiLower(char32_t character) {
    return character >= 'a' && character <= 'z';
}

// Each code point is replaced by exactly one code point, so the text keeps its length in code
// points.
template <typename Convert> std::string convertEach(std::string_view text, Convert convert) {
    std::u32string characters = ToCodePoints(text);
    for (char32_t& character : characters)
        character = convert(character);
    return ToUtf8(characters);
}

// Only the characters listed here start a word, and an apostrophe is not among them: "o'neil"
// becomes "O'neil".
bool startsWord(const std::u32string& text, size_t at) {
    static constexpr std::u32string_view kWordStarts = U" \"$()*,-./:[\\]";
    return at == 0 || kWordStarts.find(text[at - 1]) != std::u32string_view::npos;
}

// The bounds check makes a pattern that ends the text, such as a bare "Mac", change nothing.
void upperAt(std::u32string& text, size_t at) {
    if (at < text.size())
        text[at] = UpperCaseCharacter(text[at]);
}

// A closing Roman numeral: the letters behind " I" or " II" among the last three characters.
void upperClosingNumeral(std::u32string& text) {
    // The text is changed in place from left to right, so each uppercase letter feeds the next
    // check: "King Iii" turns position 6 upright after " I", and then position 7 after " II",
    // giving "King III".
    const size_t first = text.size() < 3 ? 0 : text.size() - 3;
    for (size_t at = first; at < text.size(); ++at) {
        const std::u32string_view before = std::u32string_view(text).substr(0, at);
        if (before.ends_with(U" I") || before.ends_with(U" II"))
            upperAt(text, at);
    }
}

// This runs after the word pass, so the prefixes are matched in their capitalised form:
// "macdonald" has become "Macdonald", and position 3 then gives "MacDonald". Only the first " Mc"
// after a space is handled.
void upperNamePatterns(std::u32string& text) {
    if (text.starts_with(U"Mac"))
        upperAt(text, 3);
    else if (text.starts_with(U"Mc"))
        upperAt(text, 2);
    if (const size_t at = text.find(U" Mc"); at != std::u32string::npos)
        upperAt(text, at + 3);
    upperClosingNumeral(text);
}

} // namespace

// towupper_l maps one code point to one code point. Without the locale, only a–z are shifted, by
// the fixed ASCII distance.
char32_t UpperCaseCharacter(char32_t character) {
    if (const locale_t characters = unicodeCharacters())
        return char32_t(towupper_l(wint_t(character), characters));
    return isAsciiLower(character) ? character - 'a' + 'A' : character;
}

char32_t LowerCaseCharacter(char32_t character) {
    if (const locale_t characters = unicodeCharacters())
        return char32_t(towlower_l(wint_t(character), characters));
    return isAsciiUpper(character) ? character - 'A' + 'a' : character;
}

bool IsLetter(char32_t character) {
    if (const locale_t characters = unicodeCharacters())
        return iswalpha_l(wint_t(character), characters) != 0;
    return isAsciiUpper(character) || isAsciiLower(character);
}

std::string UpperCaseText(std::string_view text) {
    return convertEach(text, UpperCaseCharacter);
}

std::string LowerCaseText(std::string_view text) {
    return convertEach(text, LowerCaseCharacter);
}

// Only letters are touched, so digits and symbols stay as they are. A letter after a digit is not
// a word start: "3RD" becomes "3rd".
std::string MixedCaseText(std::string_view text) {
    std::u32string characters = ToCodePoints(text);
    for (size_t at = 0; at < characters.size(); ++at) {
        if (IsLetter(characters[at]))
            characters[at] = startsWord(characters, at) ? UpperCaseCharacter(characters[at])
                                                        : LowerCaseCharacter(characters[at]);
    }
    upperNamePatterns(characters);
    return ToUtf8(characters);
}

} // namespace fundara::controls
