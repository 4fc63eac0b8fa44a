#pragma once

#include "framework/classes/TypeInfo.h"
#include "platform/ApiTypes.h"

namespace fundara::framework {

// The pointer a control asks for while the mouse is over it; crDefault leaves the choice to the
// window (the text beam over an edit, the arrow elsewhere).
enum TCursorValue {
    crDefault = 0,
    crNone = -1,
    crArrow = -2,
    crCross = -3,
    crIBeam = -4,
    crSizeNESW = -6,
    crSizeNS = -7,
    crSizeNWSE = -8,
    crSizeWE = -9,
    crHourGlass = -11,
    crHandPoint = -21,
    crSizeAll = -22,
};

// crHandPoint... as a layout names them.
const TIdentInfo& CursorIdents();

// The platform's standard cursor for one of ours; the arrow for crDefault and for numbers it does
// not know.
platform::HCURSOR CursorHandle(int cursor);

} // namespace fundara::framework
