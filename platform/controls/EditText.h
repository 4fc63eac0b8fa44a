#pragma once

// What an edit control holds, apart from any window: its text, the selection between an anchor
// and the caret (character positions), the length limit and one step of undo. Undoing twice
// redoes, as the classic control does; characters typed one after another undo together.

#include <cstddef>
#include <string>

namespace fundara::platform {

class EditText {
public:
    static constexpr size_t kNoLimit = 0x7FFFFFFE;

    const std::u32string& Text() const { return text_; }
    size_t Anchor() const { return anchor_; }
    size_t Caret() const { return caret_; }
    size_t SelectionStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    size_t SelectionEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
    bool HasSelection() const { return anchor_ != caret_; }
    std::u32string SelectedText() const;

    // Replaces everything and forgets the undo step.
    void SetText(std::u32string text);
    // Positions past the end are taken as the end.
    void Select(size_t anchor, size_t caret);
    void MoveCaret(size_t to, bool extend);

    enum class Kind { Typed, Other };
    // Puts `insert` (cut to the room the limit leaves) in place of the selection; answers whether
    // the text changed.
    bool ReplaceSelection(std::u32string insert, Kind kind = Kind::Other);
    // Backspace and Delete: the selection, or else one character before or after the caret.
    bool DeleteBackward();
    bool DeleteForward();

    bool CanUndo() const { return canUndo_; }
    bool Undo();
    void ForgetUndo() {
        canUndo_ = false;
        typing_ = false;
    }

    void SetLimit(size_t limit) { limit_ = limit ? limit : kNoLimit; }
    size_t Limit() const { return limit_; }

    // The start of the word before `position` and of the word after it (Ctrl+Left and
    // Ctrl+Right), and the word around it (a double click).
    size_t WordLeft(size_t position) const;
    size_t WordRight(size_t position) const;
    std::pair<size_t, size_t> WordAround(size_t position) const;

private:
    void Remember(Kind kind);

    std::u32string text_;
    size_t anchor_ = 0;
    size_t caret_ = 0;
    size_t limit_ = kNoLimit;

    std::u32string undoText_;
    size_t undoAnchor_ = 0;
    size_t undoCaret_ = 0;
    bool canUndo_ = false;
    bool typing_ = false;
};

} // namespace fundara::platform
