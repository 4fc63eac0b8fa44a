#include "platform/text/TextEncoding.h"

namespace fundara::platform {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// The length of the sequence a lead byte starts and the bits it carries; 0 for a byte that
// cannot start one.
struct Lead {
    int length;
    char32_t bits;
};

Lead leadOf(unsigned char byte) {
    if (byte < 0x80)
        return {1, byte};
    if (byte >= 0xC2 && byte <= 0xDF)
        return {2, char32_t(byte & 0x1F)};
    if (byte >= 0xE0 && byte <= 0xEF)
        return {3, char32_t(byte & 0x0F)};
    if (byte >= 0xF0 && byte <= 0xF4)
        return {4, char32_t(byte & 0x07)};
    return {0, 0};
}

// Decodes one sequence at `i`, moving `i` past it; overlong forms, surrogates and values beyond
// U+10FFFF are rejected, as are truncated sequences, which consume only their valid prefix.
char32_t decodeOne(const std::string& text, size_t& i) {
    const Lead lead = leadOf(static_cast<unsigned char>(text[i++]));
    if (lead.length == 0)
        return replacement;
    char32_t code = lead.bits;
    for (int k = 1; k < lead.length; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return replacement;
        code = (code << 6) | char32_t(static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[lead.length] || code > 0x10FFFF || isSurrogate(code))
        return replacement;
    return code;
}

} // namespace

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();)
        out.push_back(decodeOne(text, i));
    return out;
}

std::string EncodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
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

std::u32string DecodeUtf16(const std::u16string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool pairs = high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (pairs)
            out.push_back(0x10000 + ((unit - 0xD800) << 10) + (char32_t(text[++i]) - 0xDC00));
        else
            out.push_back(isSurrogate(unit) ? replacement : unit);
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
