/*
 * Computes the classic frame layout from a window's size and styles, and hit-tests points against
 * it. ComputeFrameLayout works from the outside in: border, caption with its buttons, menu bar,
 * client and static edges, and finally the scroll bars cut from the client's right and bottom.
 * FrameHitTest checks the same rectangles, client first, so what the painter draws is what
 * answers. AdjustWindowRectEx runs the layout at one large probe size to learn how much frame
 * surrounds a client rectangle. All rectangles are in window coordinates, with the origin at the
 * window's top left.
 */
#include "platform/window/FrameGeometry.h"

#include "platform/window/SystemMetrics.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowFlags.h"

#include <algorithm>

namespace fundara::platform {

namespace {

bool inside(const RECT& r, POINT p) {
    // Right and bottom are exclusive, so a rectangle whose right is not greater than its left
    // contains no point.
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

RECT inset(const RECT& r, LONG dx, LONG dy) {
    // Clamping keeps a window smaller than its frame from producing an inverted rectangle. For
    // example, width 5 with an inset of 4 gives left 4 and right 1, and right is raised to 4,
    // leaving an empty rectangle.
    RECT result{r.left + dx, r.top + dy, r.right - dx, r.bottom - dy};
    result.right = std::max(result.right, result.left);
    result.bottom = std::max(result.bottom, result.top);
    return result;
}

bool hasCaption(DWORD style) {
    return (style & WS_CAPTION) == WS_CAPTION;
}

// Buttons sit right to left on the title bar: close, a gap, maximise and minimise side by side.
void layoutCaptionButtons(FrameLayout& layout, DWORD style) {
    if (!(style & WS_SYSMENU))
        return;
    const RECT& caption = layout.caption;
    // Buttons are SM_CXSIZE-2 wide and SM_CYSIZE-4 high, set 2 pixels below the caption top. With
    // SM_CXSIZE 18 and caption right 500, the close button spans 482..498, maximise 464..480 and
    // minimise 448..464.
    const LONG width = GetSystemMetrics(SM_CXSIZE) - 2, height = GetSystemMetrics(SM_CYSIZE) - 4;
    const LONG top = caption.top + 2;
    // The system menu box spans the caption's full height, SM_CXSIZE wide, at its left end.
    layout.systemMenu = {caption.left, caption.top, caption.left + GetSystemMetrics(SM_CXSIZE),
                         caption.bottom};
    layout.closeButton = {caption.right - 2 - width, top, caption.right - 2, top + height};
    // With either box set, both rectangles are placed. The enabled flags keep a missing button out
    // of hit tests.
    if (!(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)))
        return;
    layout.maximizeButton = {layout.closeButton.left - 2 - width, top, layout.closeButton.left - 2,
                             top + height};
    layout.minimizeButton = {layout.maximizeButton.left - width, top, layout.maximizeButton.left,
                             top + height};
    layout.minimizeEnabled = (style & WS_MINIMIZEBOX) != 0;
    layout.maximizeEnabled = (style & WS_MAXIMIZEBOX) != 0;
}

void layoutScrollBars(FrameLayout& layout, DWORD style) {
    RECT& client = layout.client;
    if (style & WS_VSCROLL) {
        // The vertical bar is cut from the client's right and never extends left of client.left.
        // The horizontal bar is cut afterwards from the narrowed client, so it ends where the
        // vertical bar begins.
        const LONG left = std::max(client.left, client.right - GetSystemMetrics(SM_CXVSCROLL));
        layout.verticalScrollBar = {left, client.top, client.right, client.bottom};
        client.right = left;
    }
    if (style & WS_HSCROLL) {
        const LONG top = std::max(client.top, client.bottom - GetSystemMetrics(SM_CYHSCROLL));
        layout.horizontalScrollBar = {client.left, top, client.right, client.bottom};
        client.bottom = top;
    }
    // With both bars, the vertical one stops at the horizontal one's top, and the square left at
    // the bottom right becomes the corner.
    if ((style & WS_VSCROLL) && (style & WS_HSCROLL)) {
        RECT& vertical = layout.verticalScrollBar;
        vertical.bottom = layout.horizontalScrollBar.top;
        layout.scrollCorner = {vertical.left, vertical.bottom, vertical.right,
                               layout.horizontalScrollBar.bottom};
    }
}

LRESULT sizingBorderHit(const FrameLayout& layout, POINT p) {
    // Corner zones reach caption height plus border along each edge. With border 4 and
    // SM_CYCAPTION 18, corner is 22, so the point (2, 10) is on the left border and near the top,
    // giving HTTOPLEFT.
    const LONG corner = GetSystemMetrics(SM_CYCAPTION) + layout.border;
    const RECT& w = layout.window;
    const bool left = p.x < w.left + layout.border, right = p.x >= w.right - layout.border;
    const bool top = p.y < w.top + layout.border, bottom = p.y >= w.bottom - layout.border;
    const bool nearTop = p.y < w.top + corner, nearBottom = p.y >= w.bottom - corner;
    const bool nearLeft = p.x < w.left + corner, nearRight = p.x >= w.right - corner;
    // Side columns are tested before the top and bottom rows, so a pixel in the border's very
    // corner answers through the left or right test.
    if (left)
        return nearTop ? HTTOPLEFT : nearBottom ? HTBOTTOMLEFT : HTLEFT;
    if (right)
        return nearTop ? HTTOPRIGHT : nearBottom ? HTBOTTOMRIGHT : HTRIGHT;
    if (top)
        return nearLeft ? HTTOPLEFT : nearRight ? HTTOPRIGHT : HTTOP;
    if (bottom)
        return nearLeft ? HTBOTTOMLEFT : nearRight ? HTBOTTOMRIGHT : HTBOTTOM;
    return HTNOWHERE;
}

LRESULT captionHit(const FrameLayout& layout, POINT p) {
    if (inside(layout.closeButton, p))
        return HTCLOSE;
    // Minimise and maximise count only when their style bit enabled them. Any other caption point
    // answers HTCAPTION.
    if (layout.maximizeEnabled && inside(layout.maximizeButton, p))
        return HTMAXBUTTON;
    if (layout.minimizeEnabled && inside(layout.minimizeButton, p))
        return HTMINBUTTON;
    if (inside(layout.systemMenu, p))
        return HTSYSMENU;
    return HTCAPTION;
}

} // namespace

SIZE FrameBorderSize(DWORD style, DWORD exStyle) {
    // A thick frame takes precedence over a dialog frame, which takes precedence over a thin
    // border. The horizontal metric serves both directions, and no frame style gives 0.
    int metric = 0;
    if (style & WS_THICKFRAME)
        metric = SM_CXFRAME;
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        metric = SM_CXDLGFRAME;
    else if (style & WS_BORDER)
        metric = SM_CXBORDER;
    const LONG size = metric ? GetSystemMetrics(metric) : 0;
    return {size, size};
}

FrameLayout ComputeFrameLayout(SIZE windowSize, DWORD style, DWORD exStyle, bool menu) {
    FrameLayout layout;
    layout.window = {0, 0, windowSize.cx, windowSize.cy};
    layout.border = FrameBorderSize(style, exStyle).cx;
    // A maximised window is not sizable, so its border never answers the sizing codes.
    layout.sizable = (style & WS_THICKFRAME) && !(style & WS_MAXIMIZE);
    RECT inner = inset(layout.window, layout.border, layout.border);
    if (hasCaption(style)) {
        // SM_CYCAPTION rows are taken, and the last one is the line below the title bar, which is
        // left out of caption. With border 4 and SM_CYCAPTION 19, caption covers rows 4..21, row
        // 22 is the line, and the area below starts at 23. Both values are clamped for tiny
        // windows.
        const LONG bottom = std::min(inner.bottom, inner.top + GetSystemMetrics(SM_CYCAPTION) - 1);
        layout.caption = {inner.left, inner.top, inner.right, bottom};
        inner.top = std::min(inner.bottom, bottom + 1);
        layoutCaptionButtons(layout, style);
    }
    // Child windows get no menu bar row even when a menu is passed.
    if (menu && !(style & WS_CHILD)) {
        const LONG bottom = std::min(inner.bottom, inner.top + GetSystemMetrics(SM_CYMENU));
        layout.menuBar = {inner.left, inner.top, inner.right, bottom};
        inner.top = bottom;
    }
    if (exStyle & WS_EX_CLIENTEDGE)
        inner = inset(inner, GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE));
    if (exStyle & WS_EX_STATICEDGE)
        inner = inset(inner, 1, 1);
    layout.client = inner;
    // Scroll bars come out of the client last, so they lie inside any client or static edge.
    layoutScrollBars(layout, style);
    return layout;
}

LRESULT FrameHitTest(const FrameLayout& layout, DWORD style, POINT p) {
    if (!inside(layout.window, p))
        return HTNOWHERE;
    // The client is tested first, so no point inside it ever answers a frame code.
    if (inside(layout.client, p))
        return HTCLIENT;
    if (layout.sizable) {
        if (const LRESULT hit = sizingBorderHit(layout, p); hit != HTNOWHERE)
            return hit;
    }
    if (inside(layout.caption, p))
        return captionHit(layout, p);
    if (inside(layout.menuBar, p))
        return HTMENU;
    if (inside(layout.verticalScrollBar, p))
        return HTVSCROLL;
    if (inside(layout.horizontalScrollBar, p))
        return HTHSCROLL;
    // Leftover frame points, such as the line under the caption, the edges and the scroll corner,
    // answer HTBORDER on framed windows.
    return (style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) ? HTBORDER : HTNOWHERE;
}

RECT CaptionButtonRect(const FrameLayout& layout, LRESULT hit) {
    switch (hit) {
    case HTCLOSE:
        return layout.closeButton;
    case HTMAXBUTTON:
        return layout.maximizeButton;
    case HTMINBUTTON:
        return layout.minimizeButton;
    default:
        return {};
    }
}

// The frame's thickness does not depend on the window's size once the window is larger than its
// frame, so one generous size measures it.
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (!rect)
        return FALSE;
    constexpr LONG probe = 4000;
    // With border 4, caption 19 and no menu, the probe client is {4, 23, 3996, 3996}, so {100,
    // 100, 300, 200} grows to {96, 77, 304, 204}.
    const RECT client = ComputeFrameLayout({probe, probe}, style, exStyle, menu != FALSE).client;
    *rect = {rect->left - client.left, rect->top - client.top, rect->right + (probe - client.right),
             rect->bottom + (probe - client.bottom)};
    return TRUE;
}

} // namespace fundara::platform
