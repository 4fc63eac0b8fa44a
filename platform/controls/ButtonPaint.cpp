/*
 * Draws the standard button control. PaintButton reads the window's style type, text, client
 * rectangle and enabled flag into a Look, then hands it to the push-button, group-box or
 * check/radio painter, or sends WM_DRAWITEM to the parent for owner-drawn buttons. In every other
 * case the parent's WM_CTLCOLOR* reply first sets the text colours on the DC and gives the brush
 * that fills the whole client area. The painters then draw frames and labels on top. Pressed,
 * focus, check and font come from ButtonState, which the painters only read.
 */
#include "platform/controls/ButtonState.h"
#include "platform/controls/ControlParent.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/FrameControl.h"
#include "platform/gdi/Frames.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/message/MessageApi.h"
#include "platform/window/WindowApi.h"

#include <string>

namespace fundara::platform {

namespace {

// Side in pixels of the square check or radio mark; paintMark centres it vertically, so in a
// client 23 high the box spans rows 5 to 18.
constexpr int boxSize = 13;
// Pixels between the mark's right edge and the left edge of the label area.
constexpr int boxGap = 4;
// Distance from the face edge for the push button's focus rectangle, pulled one pixel outward by
// paintPush: a face spanning 0 to 75 gets a focus box from 3 to 72.
constexpr int focusInset = 4;

// Everything one paint needs, gathered once by PaintButton; state is a reference, so a Look must
// not outlive the caller's ButtonState.
struct Look {
    HWND hwnd;
    const ButtonState& state;
    HDC dc;
    RECT client;
    bool enabled;
    std::string text;
};

// Only a disabled button changes the text colour; an enabled one keeps whatever the parent set on
// the DC in its WM_CTLCOLOR* reply. Transparent mode lets the background already filled show
// behind the glyphs.
void drawLabel(const Look& look, RECT area, UINT format) {
    SetBkMode(look.dc, TRANSPARENT);
    SelectObject(look.dc, FontOrDefault(look.state.font));
    if (!look.enabled)
        SetTextColor(look.dc, GetSysColor(COLOR_GRAYTEXT));
    DrawText(look.dc, look.text.c_str(), -1, &area, format);
}

void drawFocus(const Look& look, RECT area) {
    if (look.state.focused)
        DrawFocusRect(look.dc, &area);
}

// The default button wears a black line round its raised edge.
void paintPush(const Look& look, bool isDefault) {
    RECT face = look.client;
    // The one-pixel black frame shrinks the face by one on every side, so a 75x23 client leaves a
    // 73x21 face starting at 1,1.
    if (isDefault) {
        FrameRect(look.dc, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
        face = {face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
    }
    DrawFrameControl(look.dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (look.state.pushed ? DFCS_PUSHED : 0));
    RECT label = face;
    // Moving the label one pixel right and down keeps the caption on the sunken face while the
    // button is held.
    if (look.state.pushed)
        label = {label.left + 1, label.top + 1, label.right + 1, label.bottom + 1};
    drawLabel(look, label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    drawFocus(look, {face.left + focusInset - 1, face.top + focusInset - 1, face.right - focusInset + 1,
                     face.bottom - focusInset + 1});
}

// Builds DrawFrameControl flags: any check value other than BST_UNCHECKED draws checked,
// BST_INDETERMINATE is also drawn pushed, and a disabled button adds DFCS_INACTIVE.
UINT markState(const Look& look, bool radio) {
    UINT state = radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
    if (look.state.check != BST_UNCHECKED)
        state |= DFCS_CHECKED;
    if (look.state.pushed || look.state.check == BST_INDETERMINATE)
        state |= DFCS_PUSHED;
    return look.enabled ? state : state | DFCS_INACTIVE;
}

void paintMark(const Look& look, bool radio) {
    const int top = (look.client.Height() - boxSize) / 2;
    RECT box{look.client.left, top, look.client.left + boxSize, top + boxSize};
    DrawFrameControl(look.dc, &box, DFC_BUTTON, markState(look, radio));
    RECT label{box.right + boxGap, look.client.top, look.client.right, look.client.bottom};
    RECT measured = label;
    // Selected before measuring so DT_CALCRECT uses the same font drawLabel draws with.
    SelectObject(look.dc, FontOrDefault(look.state.font));
    // DT_CALCRECT only measures, shrinking measured to the text's extent, so the focus box can hug
    // the text instead of the whole label area.
    DrawText(look.dc, look.text.c_str(), -1, &measured, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
    drawLabel(look, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // Centres the measured text in the client height as DT_VCENTER does: a client 20 high and text
    // 14 high give textTop 3 and a focus box from row 2 to 18.
    const int textTop = (look.client.Height() - measured.Height()) / 2;
    drawFocus(look, {label.left - 1, textTop - 1, label.left + measured.Width() + 1,
                     textTop + measured.Height() + 1});
}

// An etched frame from the middle of the caption's height, broken where the caption sits.
void paintGroup(const Look& look, HBRUSH background) {
    SelectObject(look.dc, FontOrDefault(look.state.font));
    TEXTMETRIC metrics;
    // The font height puts the frame's top at half the caption height, so the etched line runs
    // through the caption's middle.
    GetTextMetrics(look.dc, &metrics);
    RECT frame{look.client.left, look.client.top + metrics.tmHeight / 2, look.client.right,
               look.client.bottom};
    DrawEdge(look.dc, &frame, EDGE_ETCHED, BF_RECT);
    // Without text the frame stays unbroken.
    if (look.text.empty())
        return;
    RECT caption{look.client.left + 8, look.client.top, look.client.right - 8,
                 look.client.top + metrics.tmHeight};
    DrawText(look.dc, look.text.c_str(), -1, &caption, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
    // Widens the measured caption by two pixels each side so the fill cuts a gap in the etched
    // line around the text; drawing then starts two pixels in, back at the measured left.
    caption = {caption.left - 2, caption.top, caption.right + 2, caption.bottom};
    FillRect(look.dc, &caption, background);
    drawLabel(look, {caption.left + 2, caption.top, caption.right, caption.bottom}, DT_LEFT | DT_SINGLELINE);
}

void askOwnerToDraw(const Look& look) {
    const DWORD style = DWORD(GetWindowLong(look.hwnd, GWL_STYLE));
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_BUTTON;
    item.CtlID = UINT(GetDlgCtrlID(look.hwnd));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (look.state.pushed ? ODS_SELECTED : 0) | (look.state.focused ? ODS_FOCUS : 0) |
                     (look.enabled ? 0 : ODS_DISABLED) |
                     ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? ODS_DEFAULT : 0);
    item.hwndItem = look.hwnd;
    item.hDC = look.dc;
    item.rcItem = look.client;
    // The parent draws everything on the control's DC and client rectangle; nothing is filled here
    // first and the reply is ignored.
    SendMessage(GetParent(look.hwnd), WM_DRAWITEM, item.CtlID, LPARAM(&item));
}

std::string textOf(HWND hwnd) {
    // One extra byte leaves room for the terminator, then the string is cut to the count
    // GetWindowText copied, so it holds no trailing NUL; a window without text gives an empty
    // string.
    std::string text(size_t(GetWindowTextLength(hwnd)) + 1, '\0');
    text.resize(size_t(GetWindowText(hwnd, text.data(), int(text.size()))));
    return text;
}

} // namespace

void PaintButton(HWND hwnd, const ButtonState& state, HDC dc) {
    const DWORD type = DWORD(GetWindowLong(hwnd, GWL_STYLE)) & BS_TYPEMASK;
    Look look{hwnd, state, dc, {}, IsWindowEnabled(hwnd) != FALSE, textOf(hwnd)};
    GetClientRect(hwnd, &look.client);
    // Owner-drawn buttons skip the colour request and the background fill.
    if (type == BS_OWNERDRAW)
        return askOwnerToDraw(look);
    const bool pushType = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
    // Push buttons ask with WM_CTLCOLORBTN, every other type with WM_CTLCOLORSTATIC; the brush
    // returned also fills the group box's caption gap.
    HBRUSH background = AskParentForColors(hwnd, pushType ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC, dc);
    FillRect(dc, &look.client, background);
    // Push types get the raised face, BS_GROUPBOX the etched frame, and every other type,
    // three-state boxes and unnamed values included, a mark; only the two radio types draw the
    // round one.
    if (pushType)
        paintPush(look, type == BS_DEFPUSHBUTTON);
    else if (type == BS_GROUPBOX)
        paintGroup(look, background);
    else
        paintMark(look, type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

} // namespace fundara::platform
