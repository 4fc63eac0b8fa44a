/*
 * Checks ParseLayout on its own, with no class registry involved. It covers every kind of property
 * value the parser can read, the object tree with its properties in order and their line numbers,
 * and a table of broken texts. Each broken text must raise a LayoutError that names the right line
 * and problem. valueOf wraps a value as the only property of a one-object layout, so each value
 * form can be tested in a single line.
 */
#include "framework/layout/LayoutParser.h"

#include "framework/layout/LayoutError.h"

#include <gtest/gtest.h>

namespace fundara::framework {
namespace {

LayoutValue valueOf(const std::string& text) {
    const LayoutObject object = ParseLayout("object A: TA\n  V = " + text + "\nend\n");
    EXPECT_EQ(object.properties.size(), 1u);
    return object.properties.at(0).value;
}

TEST(LayoutParser, ReadsEveryKindOfValue) {
    EXPECT_EQ(std::get<int64_t>(valueOf("348").value), 348);
    EXPECT_EQ(std::get<int64_t>(valueOf("-11").value), -11);
    // A leading $ marks hexadecimal, so $1F is 1 * 16 + 15 = 31 and -$10 is -16.
    EXPECT_EQ(std::get<int64_t>(valueOf("$1F").value), 31);
    EXPECT_EQ(std::get<int64_t>(valueOf("-$10").value), -16);
    EXPECT_EQ(std::get<double>(valueOf("2.5").value), 2.5);
    EXPECT_EQ(std::get<double>(valueOf("1.5E-3").value), 1.5e-3);
    EXPECT_EQ(std::get<std::string>(valueOf("'Fundara v.1.0'").value), "Fundara v.1.0");
    EXPECT_EQ(std::get<std::string>(valueOf("' Footing parameters '").value), " Footing parameters ");
    // Inside quotes, a doubled quote stands for one quote. A #n piece next to quoted text adds the
    // character with code n, so #13#10 becomes "\r\n".
    EXPECT_EQ(std::get<std::string>(valueOf("'it''s'").value), "it's");
    EXPECT_EQ(std::get<std::string>(valueOf("'a'#13#10'b'").value), "a\r\nb");
    EXPECT_EQ(std::get<std::string>(valueOf("'(kN/m'#179')'").value), "(kN/m\u00B3)");
    // A + joins string pieces, even across a line break.
    EXPECT_EQ(std::get<std::string>(valueOf("'first ' +\n    'second'").value), "first second");
    EXPECT_EQ(std::get<std::string>(valueOf("''").value), "");
    EXPECT_EQ(std::get<LayoutIdentifier>(valueOf("clBtnFace").value).name, "clBtnFace");
    EXPECT_EQ(std::get<LayoutSet>(valueOf("[fsBold, fsItalic]").value), (LayoutSet{"fsBold", "fsItalic"}));
    EXPECT_EQ(std::get<LayoutSet>(valueOf("[]").value), LayoutSet{});
    // Bytes are pairs of hex digits in braces. Case and line breaks are ignored, so "0a1B FF"
    // gives three bytes.
    EXPECT_EQ(std::get<LayoutBytes>(valueOf("{0a1B\n  FF}").value), (LayoutBytes{0x0A, 0x1B, 0xFF}));
    const auto list = std::get<LayoutList>(valueOf("(\n 'one'\n 'two')").value);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(std::get<std::string>(list[1].value), "two");
    // Each item...end block inside < > becomes one vector of properties in stored order. An item
    // with no properties is kept as an empty vector.
    const auto items =
        std::get<LayoutCollection>(valueOf("<\n item\n  A = 1\n  B = 'x'\n end\n item\n end>").value);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].size(), 2u);
    EXPECT_EQ(items[0][1].path, "B");
    EXPECT_TRUE(items[1].empty());
}

TEST(LayoutParser, KeepsOrderNestingAndLines) {
    const LayoutObject form = ParseLayout("object Form1: TForm1\n"
                                          "  Left = 348\n"
                                          "  Font.Name = 'Tahoma'\n"
                                          "  object GroupBox2: TGroupBox\n"
                                          "    object width: TAdvEdit\n"
                                          "      Text = '2.00'\n"
                                          "    end\n"
                                          "  end\n"
                                          "  object BitBtn1: TBitBtn\n"
                                          "  end\n"
                                          "end\n");
    EXPECT_EQ(form.name, "Form1");
    EXPECT_EQ(form.className, "TForm1");
    ASSERT_EQ(form.properties.size(), 2u);
    EXPECT_EQ(form.properties[1].path, "Font.Name");
    EXPECT_EQ(form.properties[1].line, 3);
    ASSERT_EQ(form.children.size(), 2u);
    EXPECT_EQ(form.children[0].children[0].name, "width");
    EXPECT_EQ(form.children[0].children[0].properties[0].line, 6);
    EXPECT_EQ(form.children[1].line, 9);
}

struct BrokenRow {
    const char* name;
    std::string text;
    int line;
    const char* problem;
};

class BrokenLayout : public ::testing::TestWithParam<BrokenRow> {};

// If parsing succeeds, FAIL ends the test with "accepted". An exception other than LayoutError is
// not caught here, so it fails the test as well.
TEST_P(BrokenLayout, FailsWithItsLine) {
    const BrokenRow& row = GetParam();
    try {
        ParseLayout(row.text);
        FAIL() << "accepted";
    } catch (const LayoutError& error) {
        EXPECT_EQ(error.line(), row.line) << error.what();
        EXPECT_NE(std::string(error.what()).find(row.problem), std::string::npos) << error.what();
    }
}

// Builds depth nested headers followed by depth end lines, so object i has its header on line i +
// 1. For example, nested(2) is "object A0: TA\nobject A1: TA\nend\nend\n".
std::string nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "object A" + std::to_string(i) + ": TA\n";
    for (int i = 0; i < depth; ++i)
        text += "end\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLayout,
    ::testing::Values(
        BrokenRow{"Empty", "", 1, "a name expected"},
        BrokenRow{"NotAnObject", "thing A: TA\nend\n", 1, "'object' expected"},
        BrokenRow{"NoClass", "object A\nend\n", 2, "':' expected"},
        BrokenRow{"NoEnd", "object A: TA\n  X = 1\n", 3, "'end' expected"},
        BrokenRow{"NoEquals", "object A: TA\n  X 1\nend\n", 2, "'=' expected"},
        BrokenRow{"UnterminatedString", "object A: TA\n  X = 'open\nend\n", 2, "unterminated string"},
        BrokenRow{"BadNumber", "object A: TA\n  X = 12ab\nend\n", 2, "'12ab' is not a number"},
        BrokenRow{"OddHex", "object A: TA\n  X = {ABC}\nend\n", 2, "odd number"},
        BrokenRow{"NotHex", "object A: TA\n  X = {AG}\nend\n", 2, "hexadecimal digits expected"},
        BrokenRow{"OpenSet", "object A: TA\n  X = [a, b\nend\n", 3, "',' expected"},
        BrokenRow{"BadCharacterCode", "object A: TA\n  X = #999999999\nend\n", 2, "character code"},
        BrokenRow{"Surrogate", "object A: TA\n  X = #55296\nend\n", 2, "character code"},
        BrokenRow{"PlusWithoutString", "object A: TA\n  X = 'a' + 1\nend\n", 2, "a string expected"},
        BrokenRow{"TextAfterEnd", "object A: TA\nend\nobject B: TB\nend\n", 3, "text after"},
        BrokenRow{"TooDeep", nested(70), 66, "nested too deeply"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LayoutParser, NestingAsDeepAsARealFormIsFine) {
    // Twenty levels sit well below the depth that TooDeep shows is refused.
    EXPECT_NO_THROW(ParseLayout(nested(20)));
}

} // namespace
} // namespace fundara::framework
