/*
 * Checks the text-encoding helpers by round trip: each table row pairs the bytes or UTF-16 units
 * with the characters they should encode from and decode to, and each test loops over its table,
 * tagging any failure with the row's description. Two further tests cover values that are not
 * characters, which become U+FFFD, and Latin-1, where characters past 255 become '?'.
 */
#include "platform/text/TextEncoding.h"

#include <gtest/gtest.h>

namespace fundara::platform {
namespace {

struct Utf8Case {
    const char* what;
    std::string bytes;
    std::u32string characters;
};

// Rows cover every UTF-8 length from one to four bytes, ending at U+10FFFF, the largest code
// point, which still takes four bytes.
const Utf8Case utf8Cases[] = {
    {"ASCII", "12.5 kPa", U"12.5 kPa"},
    {"two-byte letters", "\xC3\x84\xC3\xB6", U"\u00C4\u00F6"},
    {"three-byte sign", "\xE2\x82\xAC", U"\u20AC"},
    {"four-byte symbol", "\xF0\x9D\x90\x80", U"\U0001D400"},
    {"largest character", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
};

TEST(TextEncoding, Utf8EncodesEachCharacterInTheShortestFormAndDecodesBack) {
    for (const Utf8Case& c : utf8Cases) {
        EXPECT_EQ(EncodeUtf8(c.characters), c.bytes) << c.what;
        EXPECT_EQ(DecodeUtf8(c.bytes), c.characters) << c.what;
    }
}

struct Utf16Case {
    const char* what;
    std::u32string characters;
    std::u16string units;
};

// The last two rows go past U+FFFF, so each such character must become a high and low surrogate
// pair, as the unit lists show.
const Utf16Case utf16Cases[] = {
    {"basic plane", U"F.S. = 2.90 \u00C4", u"F.S. = 2.90 \u00C4"},
    {"beyond the basic plane as a pair", U"a\U0001D400", {u'a', 0xD835, 0xDC00}},
    {"largest character", U"\U0010FFFF", {0xDBFF, 0xDFFF}},
};

TEST(TextEncoding, Utf16EncodesCharactersBeyondTheBasicPlaneAsPairsAndDecodesBack) {
    for (const Utf16Case& c : utf16Cases) {
        EXPECT_EQ(EncodeUtf16(c.characters), c.units) << c.what;
        EXPECT_EQ(DecodeUtf16(c.units), c.characters) << c.what;
    }
}

TEST(TextEncoding, ValuesThatAreNoCharacterAreEncodedAsTheReplacementCharacter) {
    // 0xD800 is a lone surrogate and 0x110000 is one past the largest code point, so each becomes
    // a single U+FFFD, three bytes EF BF BD in UTF-8.
    const std::u32string broken{char32_t(0xD800), char32_t(0x110000)};
    EXPECT_EQ(EncodeUtf8(broken), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(EncodeUtf16(broken), u"\uFFFD\uFFFD");
}

TEST(TextEncoding, Latin1HoldsTheFirst256CharactersAndQuestionMarksTheRest) {
    // U+20AC is above 255 and turns into '?', while U+00C4 keeps its single byte 0xC4.
    EXPECT_EQ(EncodeLatin1(U"\u00C4 1233 \u20AC"), "\xC4 1233 ?");
    EXPECT_EQ(DecodeLatin1("\xC4\xFF"), U"\u00C4\u00FF");
}

} // namespace
} // namespace fundara::platform
