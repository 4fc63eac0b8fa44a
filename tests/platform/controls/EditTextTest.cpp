/*
 * Unit tests of the EditText model, with no windows involved. They cover selection replacement,
 * the length limit, undo runs, deletion, word boundaries and what SetText resets. `holding` builds
 * a model with the given text and a selection from `anchor` to `caret`.
 */
#include "platform/controls/EditText.h"

#include <gtest/gtest.h>

namespace fundara::platform {
namespace {

EditText holding(const std::u32string& text, size_t anchor, size_t caret) {
    EditText model;
    model.SetText(text);
    model.Select(anchor, caret);
    return model;
}

TEST(EditText, TypedCharactersReplaceTheSelection) {
    // "23" is selected and replaced by "x", which leaves the caret just after the x, at 2.
    EditText model = holding(U"12345", 1, 3);
    EXPECT_TRUE(model.ReplaceSelection(U"x", EditText::Kind::Typed));
    EXPECT_EQ(model.Text(), U"1x45");
    EXPECT_EQ(model.Caret(), 2u);
    EXPECT_FALSE(model.HasSelection());
}

TEST(EditText, TheLimitCutsWhatIsInsertedAndNothingChangesWithoutRoom) {
    EditText model = holding(U"12", 2, 2);
    model.SetLimit(4);
    // Only two of the three characters fit under the limit of 4, so "345" is cut to "34" and the
    // call still reports a change.
    EXPECT_TRUE(model.ReplaceSelection(U"345"));
    EXPECT_EQ(model.Text(), U"1234");
    EXPECT_FALSE(model.ReplaceSelection(U"5"));
    EXPECT_EQ(model.Text(), U"1234");
}

TEST(EditText, ARunOfTypingUndoesAtOnceAndASecondUndoRedoes) {
    EditText model = holding(U"ab", 2, 2);
    // The three typed insertions merge into one undo step, so the first Undo removes "cde" as a
    // whole.
    for (char32_t c : std::u32string(U"cde"))
        model.ReplaceSelection(std::u32string(1, c), EditText::Kind::Typed);
    EXPECT_TRUE(model.Undo());
    EXPECT_EQ(model.Text(), U"ab");
    EXPECT_TRUE(model.Undo());
    EXPECT_EQ(model.Text(), U"abcde");
}

TEST(EditText, MovingTheCaretEndsARunOfTyping) {
    EditText model = holding(U"", 0, 0);
    model.ReplaceSelection(U"a", EditText::Kind::Typed);
    // Moving the caret ends the run, so Undo takes back only "b".
    model.MoveCaret(0, false);
    model.ReplaceSelection(U"b", EditText::Kind::Typed);
    model.Undo();
    EXPECT_EQ(model.Text(), U"a");
}

TEST(EditText, BackspaceAndDeleteTakeTheSelectionOrOneCharacter) {
    EditText model = holding(U"abcd", 2, 2);
    // The caret is at 2, so Backspace removes "b" and leaves the caret at 1. Delete then removes
    // "c".
    model.DeleteBackward();
    EXPECT_EQ(model.Text(), U"acd");
    model.DeleteForward();
    EXPECT_EQ(model.Text(), U"ad");
    model.Select(0, 2);
    model.DeleteForward();
    EXPECT_EQ(model.Text(), U"");
    // With nothing left, Backspace has nothing to remove and reports false.
    EXPECT_FALSE(model.DeleteBackward());
}

TEST(EditText, WordsAreRunsBetweenSpaces) {
    // In "abc  def ghi", "def" spans 5 to 8 and "ghi" spans 9 to 12. WordRight from 0 skips both
    // spaces and lands at 5.
    const EditText model = holding(U"abc  def ghi", 0, 0);
    EXPECT_EQ(model.WordLeft(12), 9u);
    EXPECT_EQ(model.WordLeft(9), 5u);
    EXPECT_EQ(model.WordRight(0), 5u);
    EXPECT_EQ(model.WordRight(9), 12u);
    EXPECT_EQ(model.WordAround(6), (std::pair<size_t, size_t>{5, 8}));
}

TEST(EditText, SettingTheTextForgetsUndoAndPutsTheCaretFirst) {
    EditText model = holding(U"ab", 2, 2);
    model.ReplaceSelection(U"c");
    model.SetText(U"xyz");
    EXPECT_FALSE(model.CanUndo());
    EXPECT_EQ(model.Caret(), 0u);
}

} // namespace
} // namespace fundara::platform
