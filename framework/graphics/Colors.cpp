/*
 * Turns framework colours into platform RGB values and lists the names under which colours are
 * written as identifiers. ColorToRGB asks the platform for the value of a system colour, gives 0
 * for clNone and clDefault, and masks a plain colour down to its low three bytes. ColorIdents
 * builds its name table once and hands out the same table on every later call.
 */
#include "framework/graphics/Colors.h"

#include "platform/gdi/SysColors.h"

namespace fundara::framework {

platform::COLORREF ColorToRGB(TColor color) {
    // The low byte of a system colour is the index passed to GetSysColor.
    if (IsSystemColor(color))
        return platform::GetSysColor(int(uint32_t(color) & 0xFF));
    // Neither of these is a concrete colour, so both come out as 0.
    if (color == clNone || color == clDefault)
        return 0;
    // The mask keeps the three low bytes and drops the top byte.
    return platform::COLORREF(color) & 0x00FFFFFF;
}

const TIdentInfo& ColorIdents() {
    // A function-local static is built on the first call, and C++ makes that first build
    // thread-safe. The table holds the plain named colours, the two special values and the system
    // colours.
    static const TIdentInfo idents{{
        {"clBlack", clBlack},
        {"clMaroon", clMaroon},
        {"clGreen", clGreen},
        {"clOlive", clOlive},
        {"clNavy", clNavy},
        {"clPurple", clPurple},
        {"clTeal", clTeal},
        {"clGray", clGray},
        {"clSilver", clSilver},
        {"clRed", clRed},
        {"clLime", clLime},
        {"clYellow", clYellow},
        {"clBlue", clBlue},
        {"clFuchsia", clFuchsia},
        {"clAqua", clAqua},
        {"clWhite", clWhite},
        {"clNone", clNone},
        {"clDefault", clDefault},
        {"clScrollBar", clScrollBar},
        {"clBackground", clBackground},
        {"clActiveCaption", clActiveCaption},
        {"clInactiveCaption", clInactiveCaption},
        {"clMenu", clMenu},
        {"clWindow", clWindow},
        {"clWindowFrame", clWindowFrame},
        {"clMenuText", clMenuText},
        {"clWindowText", clWindowText},
        {"clCaptionText", clCaptionText},
        {"clActiveBorder", clActiveBorder},
        {"clInactiveBorder", clInactiveBorder},
        {"clAppWorkSpace", clAppWorkSpace},
        {"clHighlight", clHighlight},
        {"clHighlightText", clHighlightText},
        {"clBtnFace", clBtnFace},
        {"clBtnShadow", clBtnShadow},
        {"clGrayText", clGrayText},
        {"clBtnText", clBtnText},
        {"clInactiveCaptionText", clInactiveCaptionText},
        {"clBtnHighlight", clBtnHighlight},
        {"cl3DDkShadow", cl3DDkShadow},
        {"cl3DLight", cl3DLight},
        {"clInfoText", clInfoText},
        {"clInfoBk", clInfoBk},
        {"clHotLight", clHotLight},
        {"clMenuHighlight", clMenuHighlight},
        {"clMenuBar", clMenuBar},
    }};
    return idents;
}

} // namespace fundara::framework
