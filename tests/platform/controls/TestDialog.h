/*
 * Describes, as data, the template the dialog tests load: each item gives a class, its text with
 * `&` before the mnemonic letter, an id from TestDialogId, a style and a rectangle. Labels and the
 * group box take ids from 200, the controls 101 to 106, and the buttons IDOK and IDCANCEL.
 */
#pragma once

// The dialog the dialog tests drive: two right-aligned numeric fields with labels, a check box, a
// group of three radio buttons, and OK (the default) and Cancel.

#include "platform/controls/Controls.h"

namespace fundara::platform::testing {

enum TestDialogId : int {
    WidthLabel = 200,
    WidthField = 101,
    DepthLabel = 201,
    DepthField = 102,
    Drained = 103,
    FirstApproach = 104,
    SecondApproach = 105,
    ThirdApproach = 106,
    ApproachGroup = 202,
};

inline DialogTemplate TestDialogTemplate() {
    // Shared by both edit fields: a tab stop, right-aligned text, horizontal scrolling.
    const DWORD field = WS_TABSTOP | ES_MULTILINE | ES_RIGHT | ES_AUTOHSCROLL;
    DialogTemplate t;
    t.caption = "Footing";
    t.style |= DS_CENTER;
    t.bounds = {0, 0, 260, 170};
    // Item order is tab order. WS_GROUP on DA1 opens the radio group and WS_GROUP on OK closes it,
    // so the group holds DA1 to DA3 alone; each label comes just before its field.
    t.items = {
        {"STATIC", "&Width:", WidthLabel, SS_LEFT, {10, 13, 70, 27}},
        {"EDIT", "", WidthField, field, {80, 10, 170, 31}, WS_EX_CLIENTEDGE},
        {"STATIC", "De&pth:", DepthLabel, SS_LEFT, {10, 43, 70, 57}},
        {"EDIT", "", DepthField, field, {80, 40, 170, 61}, WS_EX_CLIENTEDGE},
        {"BUTTON", "&Drained", Drained, BS_AUTOCHECKBOX | WS_TABSTOP, {10, 70, 170, 86}},
        {"BUTTON", "Approach", ApproachGroup, BS_GROUPBOX, {10, 90, 170, 160}},
        {"BUTTON", "DA&1", FirstApproach, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, {20, 105, 160, 121}},
        {"BUTTON", "DA&2", SecondApproach, BS_AUTORADIOBUTTON, {20, 121, 160, 137}},
        {"BUTTON", "DA&3", ThirdApproach, BS_AUTORADIOBUTTON, {20, 137, 160, 153}},
        {"BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, {180, 10, 250, 33}},
        {"BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, {180, 40, 250, 63}},
    };
    return t;
}

} // namespace fundara::platform::testing
