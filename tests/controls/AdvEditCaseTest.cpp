/*
 * Checks the edit control's letter-case helpers: MixedCaseText through named rows, and the
 * one-character and whole-text upper and lower functions with IsLetter. The rows fix its rules. A
 * letter starts a word after a space, hyphen, dot, slash, colon, bracket, backslash, quote, dollar
 * or star, but not after an apostrophe or a digit. A word-start Mc or Mac also capitalises the
 * next letter, though only the first Mc after the text's start does. II, III and IV go fully upper
 * case only as the last word, and accented letters recase too.
 */
#include "controls/AdvEditCase.h"

#include "AdvEditTestSupport.h"

namespace fundara::controls::testing {
namespace {

using testing::PrintTo; // rows print as their names

// name labels the test, text goes into MixedCaseText, and expected is its exact result.
struct CaseRow {
    const char* name;
    const char* text;
    const char* expected;
};

class MixedCaseTest : public ::testing::TestWithParam<CaseRow> {};

TEST_P(MixedCaseTest, Recases) {
    EXPECT_EQ(MixedCaseText(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MixedCaseTest,
    ::testing::Values(
        CaseRow{"Empty", "", ""}, CaseRow{"Words", "john smith", "John Smith"},
        CaseRow{"ShoutedWords", "JOHN SMITH", "John Smith"}, CaseRow{"Hyphen", "mary-ann", "Mary-Ann"},
        CaseRow{"ApostropheIsNoWordStart", "o'neil", "O'neil"}, CaseRow{"Punctuation", "a.b/c:d", "A.B/C:D"},
        CaseRow{"Brackets", "x(y)z[w]v\\u", "X(Y)Z[W]V\\U"},
        CaseRow{"QuoteDollarStar", "\"a $b *c", "\"A $B *C"},
        CaseRow{"DigitIsNoWordStart", "4th street", "4th Street"},
        CaseRow{"LeadingMc", "mcdonald", "McDonald"}, CaseRow{"LeadingMac", "macdonald", "MacDonald"},
        CaseRow{"McInside", "ronald mcdonald", "Ronald McDonald"},
        CaseRow{"OnlyTheFirstMcInside", "a mcb mcc", "A McB Mcc"},
        CaseRow{"ClosingTwo", "henry ii", "Henry II"}, CaseRow{"ClosingThree", "henry iii", "Henry III"},
        CaseRow{"ClosingFour", "louis iv", "Louis IV"},
        CaseRow{"NumeralNotAtTheEnd", "henry ii of x", "Henry Ii Of X"},
        CaseRow{"AccentedLetters", "\u00E9LAN \u00E0 vous", "\u00C9lan \u00C0 Vous"}),
    RowName<CaseRow>);

TEST(LetterCase, CharactersAndTexts) {
    EXPECT_EQ(UpperCaseCharacter(U'a'), U'A');
    EXPECT_EQ(UpperCaseCharacter(U'\u00E9'), U'\u00C9');
    EXPECT_EQ(UpperCaseCharacter(U'7'), U'7');
    // A letter whose capital is two letters keeps its own form: the typed character stays one.
    EXPECT_EQ(UpperCaseCharacter(U'\u00DF'), U'\u00DF');
    EXPECT_EQ(LowerCaseCharacter(U'Q'), U'q');
    // Cyrillic letters change case too, not only Latin ones.
    EXPECT_EQ(LowerCaseCharacter(U'\u0416'), U'\u0436');
    // Whole texts are UTF-8: ä becomes Ä, while digits and spaces stay as they are.
    EXPECT_EQ(UpperCaseText("abc \u00E4x1"), "ABC \u00C4X1");
    EXPECT_EQ(LowerCaseText("ABC \u00C4X1"), "abc \u00E4x1");
    EXPECT_TRUE(IsLetter(U'\u00E9'));
    EXPECT_FALSE(IsLetter(U'1'));
    EXPECT_FALSE(IsLetter(U' '));
}

} // namespace
} // namespace fundara::controls::testing
