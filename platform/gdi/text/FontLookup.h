#pragma once

#include "platform/gdi/Font.h"

#include <string>

namespace fundara::platform {

// A font file found for a requested face, with what the file lacks and drawing must add.
struct FontFile {
    std::string path;
    int index = 0;
    std::string family;
    bool emboldened = false;
    bool slanted = false;
};

// The family asked of the font library for a face name: the program's user-interface faces go to
// a condensed sans family of the same line height and nearly the same widths, and "Arial" to a
// family with its metrics; any other name is asked for as it is.
std::string FamilyForFaceName(const std::string& faceName);

// The closest installed font for a logical font's face, weight and slant. Throws an Exception
// when the machine has no usable font at all.
FontFile LookupFont(const LOGFONT& logFont);

} // namespace fundara::platform
