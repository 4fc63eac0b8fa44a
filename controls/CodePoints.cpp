/*
 * Converts between UTF-8 and code points for the field's rules: decoding is left to the platform,
 * and encoding is done here one code point at a time.
 */
#include "controls/CodePoints.h"

#include "platform/gdi/text/Utf.h"

namespace fundara::controls {

std::u32string ToCodePoints(std::string_view utf8) {
    return platform::DecodeUtf8(utf8);
}

std::string ToUtf8(char32_t character) {
    // Values above U+10FFFF and surrogate halves cannot be encoded, so they become U+FFFD.
    if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        character = 0xFFFD; // not a character: shown as the replacement mark, as the decoder does
    std::string text;
    // The encoded length follows the value's range: one byte below 0x80, two below 0x800, three
    // below 0x10000 and four otherwise, so é (U+00E9) takes the two-byte branch.
    if (character < 0x80) {
        text += char(character);
    } else if (character < 0x800) {
        text += char(0xC0 | (character >> 6));
        text += char(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += char(0xE0 | (character >> 12));
        text += char(0x80 | ((character >> 6) & 0x3F));
        text += char(0x80 | (character & 0x3F));
    } else {
        text += char(0xF0 | (character >> 18));
        text += char(0x80 | ((character >> 12) & 0x3F));
        text += char(0x80 | ((character >> 6) & 0x3F));
        text += char(0x80 | (character & 0x3F));
    }
    return text;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (char32_t character : text)
        result += ToUtf8(character);
    return result;
}

} // namespace fundara::controls
