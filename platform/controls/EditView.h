#pragma once

// Where an edit's characters lie and how it paints: one line of text in the formatting rectangle,
// aligned by ES_LEFT, ES_CENTER or ES_RIGHT while it fits and scrolled to the caret when it does
// not.

#include "platform/controls/EditState.h"

#include <vector>

namespace fundara::platform {

struct EditLine {
    int originX = 0; // client x of the first character's left edge
    int top = 0;
    int height = 0;
    std::vector<int> edges; // x of every character boundary from the origin; size + 1 entries
};

// The characters shown: the text, or as many password characters.
std::u32string DisplayText(const EditState& state);
EditLine MeasureLine(HWND hwnd, const EditState& state);
// The boundary nearest to a client x.
size_t CharacterAt(const EditLine& line, int x);
// Moves the text so that the caret lies inside the formatting rectangle.
void ScrollToCaret(HWND hwnd, EditState& state);
// The formatting rectangle when the program has not set one: the client area inside the margins.
RECT DefaultFormattingRect(HWND hwnd, const EditState& state);
void PaintEdit(HWND hwnd, const EditState& state, HDC dc);

} // namespace fundara::platform
