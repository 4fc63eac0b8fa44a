/*
 * Tests the layout step that splits text into lines of runs before any drawing, using a made-up
 * advance function so every width can be worked out by hand. The table test runs each case's flags
 * and maximum width through LayOutText and compares each line's runs, joined with "|", and its
 * width. Other tests check where a tab run starts, the span marked by an ampersand prefix, and how
 * malformed UTF-8 and UTF-16 are replaced.
 */
#include "platform/gdi/text/TextLayout.h"
#include "platform/gdi/text/Utf.h"

#include <gtest/gtest.h>

namespace fundara::platform {
namespace {

// Every character 5 pixels wide except the space (2) and "i" (1), so widths are easy to follow.
int advance(char32_t c) { return c == U' ' ? 2 : c == U'i' ? 1 : 5; }

struct LayoutCase {
    const char* name;
    std::u32string text;
    UINT format;
    int maxWidth;
    // Each entry is one expected line; "|" separates runs, which only tabs split here.
    std::vector<std::u32string> lines; // runs joined by "|"
    std::vector<int> widths;
};

// Puts "|" between runs so a row can show where a tab split a line into separately placed runs.
std::u32string joinedRuns(const TextLine& line) {
    std::u32string joined;
    for (size_t i = 0; i < line.runs.size(); ++i)
        joined += (i ? U"|" : U"") + line.runs[i].text;
    return joined;
}

TEST(TextLayout, LinesComeOutAsTheFlagsSay) {
    // Worked widths: "ab cd" is 5+5+2+5+5 = 22; with a limit of 27, "ab..." is 10+15 = 25 but
    // "abc..." would be 30; with tabs, 'a' ends at 5, 'b' starts at the stop at 20 and 'c' at 40,
    // giving 45. Unexpanded, a tab counts as an ordinary 5-pixel character.
    const LayoutCase cases[] = {
        {"single", U"ab cd", DT_SINGLELINE, 100, {U"ab cd"}, {22}},
        {"line breaks", U"ab\ncd\r\ne", 0, 100, {U"ab", U"cd", U"e"}, {10, 10, 5}},
        {"single line ignores breaks", U"ab\ncd", DT_SINGLELINE, 100, {U"abcd"}, {20}},
        {"word break", U"ab cd ef", DT_WORDBREAK, 22, {U"ab cd", U"ef"}, {22, 10}},
        {"word break drops spaces at the break", U"ab   cd", DT_WORDBREAK, 12, {U"ab", U"cd"}, {10, 10}},
        {"long word stays whole", U"abcdef g", DT_WORDBREAK, 12, {U"abcdef", U"g"}, {30, 5}},
        {"ellipsis", U"abcdefgh", DT_SINGLELINE | DT_END_ELLIPSIS, 27, {U"ab..."}, {25}},
        {"ellipsis not needed", U"abcde", DT_SINGLELINE | DT_END_ELLIPSIS, 25, {U"abcde"}, {25}},
        {"ellipsis with no room", U"abcdef", DT_SINGLELINE | DT_END_ELLIPSIS, 3, {U"..."}, {15}},
        {"prefix takes no room", U"&Open", DT_SINGLELINE, 100, {U"Open"}, {20}},
        {"double ampersand", U"a&&b", DT_SINGLELINE, 100, {U"a&b"}, {15}},
        {"no prefix", U"&a", DT_SINGLELINE | DT_NOPREFIX, 100, {U"&a"}, {10}},
        {"tabs", U"a\tb\tc", DT_EXPANDTABS, 100, {U"a|b|c"}, {45}},
        {"tab without expansion", U"a\tb", 0, 100, {U"a\tb"}, {15}},
    };
    for (const LayoutCase& c : cases) {
        // The 20 acts as the spacing of tab stops in these cases, as the tab rows and the next
        // test bear out.
        const auto lines = LayOutText(c.text, LayoutRules{c.format, c.maxWidth, 20, advance});
        std::vector<std::u32string> texts;
        std::vector<int> widths;
        for (const TextLine& line : lines) {
            texts.push_back(joinedRuns(line));
            widths.push_back(line.width);
        }
        EXPECT_EQ(texts, c.lines) << c.name;
        EXPECT_EQ(widths, c.widths) << c.name;
    }
}

TEST(TextLayout, TabRunsStartAtStops) {
    const auto lines = LayOutText(U"abcde\tf", LayoutRules{DT_EXPANDTABS, 100, 20, advance});
    ASSERT_EQ(lines.front().runs.size(), 2u);
    // 'abcde' is 25 pixels, past the stop at 20, so 'f' goes to the next stop at 40.
    EXPECT_EQ(lines.front().runs[1].x, 40) << "25 pixels of text reach past the first stop";
}

TEST(TextLayout, PrefixSpanCoversTheMarkedCharacter) {
    const auto lines = LayOutText(U"a i&xy", LayoutRules{DT_SINGLELINE, 100, 20, advance});
    ASSERT_TRUE(lines.front().prefix.has_value());
    // 'a' (5), the space (2) and 'i' (1) come before the marked 'x', so it starts at 8 and is 5
    // wide.
    EXPECT_EQ(lines.front().prefix->x, 8);
    EXPECT_EQ(lines.front().prefix->width, 5);
    // A doubled ampersand is a literal '&', so nothing is marked.
    EXPECT_FALSE(LayOutText(U"a&&b", LayoutRules{0, 100, 20, advance}).front().prefix.has_value());
}

TEST(Utf, DecodesAndReplacesWhatIsMalformed) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"abc", U"abc"},
        {"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E4\u20AC\U0001F600"},
        {"\xC3", U"\uFFFD"},                          // cut short
        {"\xE2\x82", U"\uFFFD\uFFFD"},                // cut short, each byte replaced
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},      // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"a\x80" "b", U"a\uFFFDb"},                   // stray continuation
    };
    // As the rows show, bytes of a sequence that is cut short, overlong, a surrogate or too large
    // each become their own U+FFFD instead of one replacement for the whole sequence.
    for (const Case& c : cases)
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
    EXPECT_EQ(DecodeUtf16(u"\u00E4\U0001F600"), U"\u00E4\U0001F600");
    // A high surrogate followed by an ordinary unit is replaced, and the 'a' after it is still
    // kept.
    EXPECT_EQ(DecodeUtf16(std::u16string{char16_t(0xD83D), u'a'}), U"\uFFFDa");
    EXPECT_EQ(DecodeUtf16(std::u16string{char16_t(0xDE00)}), U"\uFFFD");
}

} // namespace
} // namespace fundara::platform
