/*
 * Paints a window's non-client frame through its window DC from the layout WindowFrameLayout
 * computes. PaintClassicFrame clips out the client rectangle, then paints in this order: borders,
 * caption (icon, text, buttons), menu bar, both scroll bars and the corner between them. The
 * caption, menu bar and corner are skipped when their layout rectangle is empty. Button look comes
 * from the window's pressedCaptionButton and the layout's enabled flags.
 */
#include "platform/window/ClassicFrame.h"

#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DcClipping.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/FrameControl.h"
#include "platform/gdi/Frames.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SystemParameters.h"
#include "platform/paint/PaintApi.h"
#include "platform/window/FrameGeometry.h"
#include "platform/window/Internals.h"
#include "platform/window/ScrollApi.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowSystem.h"

#include <algorithm>

namespace fundara::platform {

namespace {

bool empty(const RECT& r) {
    // A rectangle with zero or negative width or height counts as empty; layouts mark parts that
    // are not present this way.
    return r.right <= r.left || r.bottom <= r.top;
}

RECT inflated(const RECT& r, LONG by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// The client area with its scroll bars: what a client edge surrounds.
RECT clientWithScrollBars(const FrameLayout& layout) {
    RECT r = layout.client;
    // Joins the client with each scroll bar that is present, so a client edge encloses the bars
    // too. Example: client {0,0,100,80} with a vertical bar {100,0,117,80} gives {0,0,117,80}.
    for (const RECT& bar : {layout.verticalScrollBar, layout.horizontalScrollBar})
        if (!empty(bar))
            r = {std::min(r.left, bar.left), std::min(r.top, bar.top), std::max(r.right, bar.right),
                 std::max(r.bottom, bar.bottom)};
    return r;
}

void paintBorders(HDC dc, const FrameLayout& layout, DWORD style, DWORD exStyle) {
    // The whole window is filled with the button face first; the clip PaintClassicFrame set keeps
    // this out of the client area.
    FillRect(dc, &layout.window, GetSysColorBrush(COLOR_BTNFACE));
    RECT outer = layout.window;
    // A border two or more pixels wide gets a raised 3D edge; a thinner WS_BORDER frame gets a
    // single line in the window-frame colour.
    if (layout.border >= 2)
        DrawEdge(dc, &outer, EDGE_RAISED, BF_RECT);
    else if (style & WS_BORDER)
        FrameRect(dc, &outer, GetSysColorBrush(COLOR_WINDOWFRAME));
    RECT inner = clientWithScrollBars(layout);
    if (exStyle & WS_EX_CLIENTEDGE) {
        // The client edge is drawn SM_CXEDGE pixels outside the client-plus-scroll-bars rectangle.
        // A static edge sits one pixel outside and draws only the outer sunken line.
        RECT edge = inflated(inner, GetSystemMetrics(SM_CXEDGE));
        DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
    } else if (exStyle & WS_EX_STATICEDGE) {
        RECT edge = inflated(inner, 1);
        DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
    }
}

UINT buttonState(const Window& window, LRESULT hit, bool enabled) {
    // A button is pushed when it is the caption button being held (its hit code matches) and
    // greyed when disabled; the two flags can combine.
    return (window.pressedCaptionButton == hit ? DFCS_PUSHED : 0) | (enabled ? 0 : DFCS_INACTIVE);
}

void paintCaptionButtons(HDC dc, const Window& window, const FrameLayout& layout) {
    RECT close = layout.closeButton, maximize = layout.maximizeButton, minimize = layout.minimizeButton;
    // A class with CS_NOCLOSE still shows its close button, only greyed.
    const bool closable = !(GetClassLong(window.handle, GCL_STYLE) & CS_NOCLOSE);
    if (!empty(close))
        DrawFrameControl(dc, &close, DFC_CAPTION, DFCS_CAPTIONCLOSE | buttonState(window, HTCLOSE, closable));
    // A maximized window shows the restore glyph on its maximize button, and a minimized one shows
    // it on its minimize button.
    const UINT maximizeGlyph = (window.style & WS_MAXIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX;
    const UINT minimizeGlyph = (window.style & WS_MINIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN;
    if (!empty(maximize))
        DrawFrameControl(dc, &maximize, DFC_CAPTION,
                         maximizeGlyph | buttonState(window, HTMAXBUTTON, layout.maximizeEnabled));
    if (!empty(minimize))
        DrawFrameControl(dc, &minimize, DFC_CAPTION,
                         minimizeGlyph | buttonState(window, HTMINBUTTON, layout.minimizeEnabled));
}

// The caption text runs from after the icon to before the first button.
RECT captionTextRect(const FrameLayout& layout) {
    RECT text = layout.caption;
    // Without a system-menu box the text starts two pixels in; with one it starts at that box's
    // right edge.
    text.left = empty(layout.systemMenu) ? text.left + 2 : layout.systemMenu.right;
    for (const RECT& button : {layout.closeButton, layout.maximizeButton, layout.minimizeButton})
        if (!empty(button))
            text.right = std::min(text.right, button.left - 2);
    return text;
}

void paintCaptionText(HDC dc, const Window& window, const FrameLayout& layout, bool active) {
    NONCLIENTMETRICS metrics;
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    // The caption font is created on each paint from the current non-client metrics, so a changed
    // system setting shows at the next paint.
    HFONT font = CreateFontIndirect(&metrics.lfCaptionFont);
    HGDIOBJ previous = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT text = captionTextRect(layout);
    // DT_NOPREFIX keeps '&' in titles literal, and DT_END_ELLIPSIS shortens a title too long for
    // the space between icon and buttons.
    DrawText(dc, window.text.c_str(), int(window.text.size()), &text,
             DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
    // The previous font is selected back before DeleteObject, because a GDI font still selected
    // into a DC must not be deleted.
    SelectObject(dc, previous);
    DeleteObject(font);
}

void paintCaption(HDC dc, const Window& window, const FrameLayout& layout, bool active) {
    FillRect(dc, &layout.caption, GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    const RECT& icon = layout.systemMenu;
    const int size = GetSystemMetrics(SM_CXSMICON);
    if (!empty(icon) && window.windowClass->icon)
        DrawIconEx(dc, int(icon.left + icon.right - size) / 2, int(icon.top + icon.bottom - size) / 2,
                   window.windowClass->icon, size, size, 0, nullptr, DI_NORMAL);
    paintCaptionText(dc, window, layout, active);
    paintCaptionButtons(dc, window, layout);
}

} // namespace

void PaintClassicFrame(HWND hwnd, bool active) {
    const Window* window = FindWindowObject(hwnd);
    // A handle with no window object, or one GetWindowDC gives no DC for, paints nothing.
    HDC dc = window ? GetWindowDC(hwnd) : nullptr;
    if (!dc)
        return;
    const FrameLayout layout = WindowFrameLayout(*window);
    // Excluding the client rectangle from the clip keeps the fills and edges below out of the
    // client area.
    ExcludeClipRect(dc, layout.client.left, layout.client.top, layout.client.right, layout.client.bottom);
    paintBorders(dc, layout, window->style, window->exStyle);
    if (!empty(layout.caption))
        paintCaption(dc, *window, layout, active);
    if (!empty(layout.menuBar))
        PaintMenuBar(hwnd, dc, layout.menuBar);
    // Both bars are passed to PaintScrollBar without an emptiness check, each with the window's
    // stored state for that bar.
    PaintScrollBar(dc, layout.verticalScrollBar, true, window->scrollBars[SB_VERT]);
    PaintScrollBar(dc, layout.horizontalScrollBar, false, window->scrollBars[SB_HORZ]);
    if (!empty(layout.scrollCorner))
        FillRect(dc, &layout.scrollCorner, GetSysColorBrush(COLOR_BTNFACE));
    // The DC from GetWindowDC is released on the only path that obtained one.
    ReleaseDC(hwnd, dc);
}

} // namespace fundara::platform
