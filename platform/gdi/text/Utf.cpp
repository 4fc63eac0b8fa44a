/*
 * Decodes UTF-8 and UTF-16 into UTF-32, replacing each malformed piece with U+FFFD instead of
 * failing, so any input yields drawable text.
 */
#include "platform/gdi/text/Utf.h"

namespace fundara::platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead) {
    // Bytes 0x80 to 0xC1 and those above 0xF4 fall through to 0: they are continuation bytes, or
    // leads that could only start overlong or out-of-range sequences.
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Decodes one sequence at `at`, or answers nothing when it is cut short, badly continued,
// overlong or a surrogate.
bool decodeSequence(std::string_view text, size_t at, int length, char32_t& decoded) {
    if (length == 0 || at + size_t(length) > text.size())
        return false;
    // The lead keeps 7 bits for a single byte and 7 minus length bits otherwise: masks 0x1F, 0x0F
    // and 0x07 for 2, 3 and 4 bytes.
    char32_t value = (unsigned char)text[at] & (0x7F >> (length == 1 ? 0 : length));
    for (int i = 1; i < length; ++i) {
        const auto next = (unsigned char)text[at + size_t(i)];
        if ((next & 0xC0) != 0x80)
            return false;
        value = (value << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Overlong forms are caught by the smallest value each length may carry; for example, E0 80 80
    // decodes to 0 and is rejected.
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    decoded = value;
    return true;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    size_t at = 0;
    while (at < text.size()) {
        const int length = sequenceLength((unsigned char)text[at]);
        char32_t decoded = kReplacement;
        const bool good = decodeSequence(text, at, length, decoded);
        result.push_back(good ? decoded : kReplacement);
        // A bad sequence consumes only its lead byte, so the bytes after it are tried again as new
        // sequences.
        at += good ? size_t(length) : 1;
    }
    return result;
}

std::u32string DecodeUtf16(std::u16string_view text) {
    std::u32string result;
    for (size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool pairs = high && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF;
        if (pairs) {
            // A pair combines ten bits from each unit: D83D DE00 gives 0x10000 + (0x3D << 10) +
            // 0x200 = 0x1F600.
            result.push_back(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[at + 1]) - 0xDC00));
            ++at;
        } else {
            // A lone surrogate of either half becomes U+FFFD.
            result.push_back(unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : char32_t(unit));
        }
    }
    return result;
}

} // namespace fundara::platform
