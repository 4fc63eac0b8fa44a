/*
 * Maps the framework's cursor numbers to names for stored layouts and to the platform's stock
 * cursors. CursorIdents builds its table on the first call and hands out a reference to that one
 * copy. CursorHandle loads the stock shape for a number.
 */
#include "framework/controls/Cursors.h"

#include "platform/input/InputApi.h"

namespace fundara::framework {

using namespace platform;

const TIdentInfo& CursorIdents() {
    // A function-local static, built once on the first call. The names match the enumerators one
    // for one.
    static const TIdentInfo idents{{{"crDefault", crDefault},
                                    {"crNone", crNone},
                                    {"crArrow", crArrow},
                                    {"crCross", crCross},
                                    {"crIBeam", crIBeam},
                                    {"crSizeNESW", crSizeNESW},
                                    {"crSizeNS", crSizeNS},
                                    {"crSizeNWSE", crSizeNWSE},
                                    {"crSizeWE", crSizeWE},
                                    {"crHourGlass", crHourGlass},
                                    {"crHandPoint", crHandPoint},
                                    {"crSizeAll", crSizeAll}}};
    return idents;
}

// crDefault, crNone, crArrow and any other number all fall through to IDC_ARROW. Passing a null
// instance loads the system's shared cursor.
HCURSOR CursorHandle(int cursor) {
    const char* shape = IDC_ARROW;
    switch (cursor) {
    case crCross:
        shape = IDC_CROSS;
        break;
    case crIBeam:
        shape = IDC_IBEAM;
        break;
    case crSizeNESW:
        shape = IDC_SIZENESW;
        break;
    case crSizeNS:
        shape = IDC_SIZENS;
        break;
    case crSizeNWSE:
        shape = IDC_SIZENWSE;
        break;
    case crSizeWE:
        shape = IDC_SIZEWE;
        break;
    case crHourGlass:
        shape = IDC_WAIT;
        break;
    case crHandPoint:
        shape = IDC_HAND;
        break;
    case crSizeAll:
        shape = IDC_SIZEALL;
        break;
    default:
        break;
    }
    return LoadCursor(nullptr, shape);
}

} // namespace fundara::framework
