#pragma once

#include "framework/layout/LayoutTree.h"

#include <string_view>

namespace fundara::framework {

// Reads the text of a stored layout:
//
//     object Form1: TForm1
//       Caption = 'Fundara v.1.0'
//       Font.Style = [fsBold]
//       object BitBtn1: TBitBtn
//         OnClick = BitBtn1Click
//       end
//     end
//
// Values are integers (also $hex), floats, strings in single quotes (a quote inside written
// twice, #nnn for a character by its code, pieces joined with '+'), identifiers, sets in square
// brackets, bytes in hexadecimal in braces, lists in parentheses and collections of items in
// angle brackets. Anything else throws LayoutError with its line; nesting deeper than a
// layout ever needs is refused rather than followed.
LayoutObject ParseLayout(std::string_view text);

} // namespace fundara::framework
