#include "platform/text/TextEncoding.h"

#include <gtest/gtest.h>

namespace fundara::platform {
namespace {

struct Utf8Case {
    const char* what;
    std::string bytes;
    std::u32string decoded;
};

const Utf8Case utf8Cases[] = {
    {"ASCII", "12.5 kPa", U"12.5 kPa"},
    {"two-byte letters", "\xC3\x84\xC3\xB6", U"\u00C4\u00F6"},
    {"three-byte sign", "\xE2\x82\xAC", U"\u20AC"},
    {"four-byte symbol", "\xF0\x9D\x90\x80", U"\U0001D400"},
    {"lone continuation byte", "a\x80z", U"a\uFFFDz"},
    {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
    {"overlong three-byte NUL", "\xE0\x80\x80", U"\uFFFD"},
    {"encoded surrogate", "\xED\xA0\x80", U"\uFFFD"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
    {"truncated at the end", "ok\xE2\x82", U"ok\uFFFD"},
    {"truncated before ASCII",
     "\xE2\x82"
     "A",
     U"\uFFFDA"},
};

TEST(TextEncoding, Utf8DecodesValidTextAndReplacesEachBrokenSequence) {
    for (const Utf8Case& c : utf8Cases)
        EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded) << c.what;
}

TEST(TextEncoding, Utf8EncodingIsTheInverseOfDecodingForValidText) {
    for (const Utf8Case& c : utf8Cases)
        if (c.decoded.find(U'\uFFFD') == std::u32string::npos)
            EXPECT_EQ(EncodeUtf8(c.decoded), c.bytes) << c.what;
}

struct Utf16Case {
    const char* what;
    std::u16string units;
    std::u32string decoded;
};

const Utf16Case utf16Cases[] = {
    {"basic plane", u"F.S. = 2.90 \u00C4", U"F.S. = 2.90 \u00C4"},
    {"surrogate pair", {0xD835, 0xDC00}, U"\U0001D400"},
    {"lone high surrogate", {0xD835, u'x'}, U"\uFFFDx"},
    {"lone low surrogate", {0xDC00}, U"\uFFFD"},
    {"high surrogate at the end", {u'a', 0xD835}, U"a\uFFFD"},
};

TEST(TextEncoding, Utf16DecodesPairsAndReplacesLoneSurrogates) {
    for (const Utf16Case& c : utf16Cases)
        EXPECT_EQ(DecodeUtf16(c.units), c.decoded) << c.what;
}

TEST(TextEncoding, Utf16EncodesCharactersBeyondTheBasicPlaneAsPairs) {
    EXPECT_EQ(EncodeUtf16(U"a\U0001D400"), (std::u16string{u'a', 0xD835, 0xDC00}));
    EXPECT_EQ(EncodeUtf16(U"\u00C4"), u"\u00C4");
}

TEST(TextEncoding, Latin1HoldsTheFirst256CharactersAndQuestionMarksTheRest) {
    EXPECT_EQ(EncodeLatin1(U"\u00C4 1233 \u20AC"), "\xC4 1233 ?");
    EXPECT_EQ(DecodeLatin1("\xC4\xFF"), U"\u00C4\u00FF");
}

} // namespace
} // namespace fundara::platform
