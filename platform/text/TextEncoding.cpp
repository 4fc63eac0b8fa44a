/*
 * Encodes code points one at a time into UTF-8, UTF-16 or Latin-1, first replacing values that are
 * no character and then choosing the byte or unit count by range. Latin-1 is decoded by widening
 * each byte.
 */
#include "platform/text/TextEncoding.h"

namespace fundara::platform {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

} // namespace

std::string EncodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        // Surrogates and values past U+10FFFF are replaced before the range tests, so the
        // four-byte branch only sees values below 0x110000.
        if (c > 0x10FFFF || isSurrogate(c))
            c = replacement;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string EncodeUtf16(const std::u32string& text) {
    std::u16string out;
    for (char32_t c : text) {
        if (c > 0x10FFFF || isSurrogate(c))
            c = replacement;
        if (c < 0x10000) {
            out.push_back(char16_t(c));
        } else {
            // Example: U+1F600 less 0x10000 is 0xF600, which splits into 0x3D and 0x200, giving
            // the units D83D DE00.
            out.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

std::string EncodeLatin1(const std::u32string& text) {
    std::string out;
    for (char32_t c : text)
        out += c <= 0xFF ? char(c) : '?';
    return out;
}

std::u32string DecodeLatin1(const std::string& text) {
    std::u32string out;
    for (char c : text)
        out.push_back(char32_t(static_cast<unsigned char>(c)));
    return out;
}

} // namespace fundara::platform
