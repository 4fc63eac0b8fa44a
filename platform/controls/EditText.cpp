/*
 * Implements the window-free edit model, in which positions are indexes into the UTF-32 text and
 * the anchor and caret are clamped to its length. Every insertion or deletion goes through
 * ReplaceSelection, which applies the limit and has Remember keep one undo snapshot. Undo swaps
 * the current and saved states, so undoing twice returns the edit. typing_ joins consecutive typed
 * characters, and any caret move or selection ends the run.
 */
#include "platform/controls/EditText.h"

#include <algorithm>
#include <utility>

namespace fundara::platform {

namespace {

bool isWordCharacter(char32_t c) {
    // Only spaces and tabs separate words, so punctuation counts as part of a word.
    return c != U' ' && c != U'\t';
}

} // namespace

std::u32string EditText::SelectedText() const {
    return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void EditText::SetText(std::u32string text) {
    text_ = std::move(text);
    anchor_ = caret_ = 0;
    ForgetUndo();
}

void EditText::Select(size_t anchor, size_t caret) {
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
    typing_ = false;
}

void EditText::MoveCaret(size_t to, bool extend) {
    caret_ = std::min(to, text_.size());
    if (!extend)
        anchor_ = caret_;
    typing_ = false;
}

// A run of typed characters keeps the state from before its first character.
void EditText::Remember(Kind kind) {
    // Typing "a", "b", "c" saves a snapshot only before "a", so one Undo removes all three.
    if (kind != Kind::Typed || !typing_) {
        undoText_ = text_;
        undoAnchor_ = anchor_;
        undoCaret_ = caret_;
        canUndo_ = true;
    }
    typing_ = kind == Kind::Typed;
}

bool EditText::ReplaceSelection(std::u32string insert, Kind kind) {
    const size_t start = SelectionStart(), removed = SelectionEnd() - start;
    // This is the limit minus the length left after the removal, floored at zero. For example,
    // with a limit of 5, the text "abcd" and "b" selected, there is room for 2, so inserting "xyz"
    // puts in "xy".
    const size_t room = limit_ - std::min(limit_, text_.size() - removed);
    if (insert.size() > room)
        insert.resize(room);
    // When nothing is removed and nothing is left to insert, no undo step is taken and false is
    // returned.
    if (removed == 0 && insert.empty())
        return false;
    Remember(kind);
    text_.replace(start, removed, insert);
    // The selection collapses to a caret just after the inserted text.
    anchor_ = caret_ = start + insert.size();
    return true;
}

bool EditText::DeleteBackward() {
    if (!HasSelection() && caret_ > 0)
        anchor_ = caret_ - 1;
    return ReplaceSelection({});
}

bool EditText::DeleteForward() {
    if (!HasSelection() && caret_ < text_.size())
        anchor_ = caret_ + 1;
    return ReplaceSelection({});
}

bool EditText::Undo() {
    if (!canUndo_)
        return false;
    // Swapping leaves the post-edit state in the undo slot and canUndo_ set, which is what makes
    // the next Undo a redo.
    std::swap(text_, undoText_);
    std::swap(anchor_, undoAnchor_);
    std::swap(caret_, undoCaret_);
    typing_ = false;
    return true;
}

size_t EditText::WordLeft(size_t position) const {
    position = std::min(position, text_.size());
    while (position > 0 && !isWordCharacter(text_[position - 1]))
        --position;
    // This first skips the separators just before the position, then the word before them; for
    // example, in "ab cd" from 5 it reaches 3.
    while (position > 0 && isWordCharacter(text_[position - 1]))
        --position;
    return position;
}

size_t EditText::WordRight(size_t position) const {
    // This skips the rest of the current word, then the separators after it; for example, in "ab
    // cd" from 0 it reaches 3.
    while (position < text_.size() && isWordCharacter(text_[position]))
        ++position;
    while (position < text_.size() && !isWordCharacter(text_[position]))
        ++position;
    return std::min(position, text_.size());
}

std::pair<size_t, size_t> EditText::WordAround(size_t position) const {
    position = std::min(position, text_.size());
    size_t start = position, end = position;
    while (start > 0 && isWordCharacter(text_[start - 1]))
        --start;
    while (end < text_.size() && isWordCharacter(text_[end]))
        ++end;
    return {start, end};
}

} // namespace fundara::platform
