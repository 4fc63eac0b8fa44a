/*
 * Creates windows in the order the message protocol expects. Defaults are applied, the window
 * object is allocated and CBT hooks may veto it. The size is clamped, and the window is placed and
 * linked into the top-level or sibling stack. Then come WM_NCCREATE and WM_CREATE, the first
 * WM_SIZE/WM_MOVE, parent notification and finally showing. A veto or failed message unwinds
 * through AbandonCreation or DestroyWindow and answers null.
 */
#include "platform/host/Host.h"
#include "platform/message/MessageApi.h"
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

#include <algorithm>

namespace fundara::platform {

namespace {

constexpr LONG cascadeStep = 26;

// Overlapped windows always have a caption and clip their siblings; CW_USEDEFAULT places them on a
// cascade in the work area at three quarters of its size.
void applyDefaults(CREATESTRUCT& cs) {
    // A window that is neither child nor popup counts as overlapped and gets WS_CAPTION added
    // whatever style was asked.
    const bool overlapped = !(cs.style & (WS_CHILD | WS_POPUP));
    if (overlapped)
        cs.style |= WS_CLIPSIBLINGS | WS_CAPTION;
    const RECT work = CurrentHost().WorkArea();
    if (cs.x == CW_USEDEFAULT) {
        // The cascade steps by the count of top-level windows modulo 8, so with 3 open the step is
        // 78, and the ninth window lands back at the work area's corner.
        const LONG step = LONG(System().topLevels.size() % 8) * cascadeStep;
        cs.x = work.left + step;
        cs.y = work.top + step;
    }
    if (cs.cx == CW_USEDEFAULT) {
        // Only cx is tested: when it is CW_USEDEFAULT the cy given is replaced too. A 1600×900
        // work area gives 1200×675.
        cs.cx = work.Width() * 3 / 4;
        cs.cy = work.Height() * 3 / 4;
    }
}

HWND allocate(const WindowClass& windowClass, const CREATESTRUCT& cs, HWND parent, HWND owner) {
    auto window = std::make_unique<Window>();
    window->windowClass = &windowClass;
    window->procedure = windowClass.procedure;
    // Visible, minimized and maximized are stripped here and applied later by showAsCreated from
    // cs.style, so the window starts hidden and in normal state.
    window->style = cs.style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    window->exStyle = cs.dwExStyle;
    window->parent = parent;
    window->owner = owner;
    // For children the menu argument carries the control id; only windows that are not children
    // keep a menu.
    window->id = (cs.style & WS_CHILD) ? LONG_PTR(reinterpret_cast<intptr_t>(cs.hMenu)) : 0;
    window->menu = (cs.style & WS_CHILD) ? nullptr : cs.hMenu;
    const auto hwnd = reinterpret_cast<HWND>(System().windows.Add(std::move(window)));
    // The handle comes from the window table's Add and is stored back, so code holding the object
    // can reach its handle.
    FindWindowObject(hwnd)->handle = hwnd;
    return hwnd;
}

void place(Window& window, const CREATESTRUCT& cs) {
    // Negative sizes collapse to zero width or height. The client starts equal to the window
    // rectangle until it is recalculated after WM_NCCREATE.
    window.window = {cs.x, cs.y, cs.x + std::max(cs.cx, 0), cs.y + std::max(cs.cy, 0)};
    window.client = window.window;
    window.normal = window.window;
}

void link(Window& window) {
    if (IsTopLevel(window)) {
        // A new top-level window goes to the front of topLevels. Owned windows are then lifted
        // back above their owners, before the host surface is created and restacked.
        System().topLevels.insert(System().topLevels.begin(), window.handle);
        KeepOwnedAboveOwners();
        CurrentHost().CreateSurface(window.handle, window.window);
        ResizeSurface(window);
        RestackOnHost();
    } else {
        SiblingsOf(window).push_back(window.handle); // children start at the bottom: creation order is tab order
    }
}

void clampToTrackSize(HWND hwnd, CREATESTRUCT& cs) {
    // Only styles WantsMinMaxInfo accepts are asked; others keep the size requested.
    if (!WantsMinMaxInfo(cs.style))
        return;
    const MINMAXINFO info = QueryMinMaxInfo(hwnd);
    // The upper bound is raised to the minimum when a handler gives a maximum below it, as
    // std::clamp requires ordered bounds: min 200, max 100 and width 50 give 200.
    cs.cx = std::clamp(cs.cx, int(info.ptMinTrackSize.x), int(std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x)));
    cs.cy = std::clamp(cs.cy, int(info.ptMinTrackSize.y), int(std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y)));
}

void notifyParents(HWND hwnd, UINT event) {
    Window* child = FindWindowObject(hwnd);
    // Walks up one parent at a time and sends each WM_PARENTNOTIFY. wParam holds the event and the
    // id of the window just below that parent; lParam always holds the new window. The walk stops
    // at a window with WS_EX_NOPARENTNOTIFY or no parent, or after notifying a top-level window.
    while (child && child->parent && !(child->exStyle & WS_EX_NOPARENTNOTIFY)) {
        const HWND parent = child->parent;
        SendMessage(parent, WM_PARENTNOTIFY, MAKEWPARAM(int(event), int(child->id)), LPARAM(hwnd));
        child = FindWindowObject(parent);
        if (child && IsTopLevel(*child))
            break;
    }
}

void sendInitialSize(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    if (!window)
        return;
    const RECT client = window->client;
    // WM_SIZE goes before WM_MOVE, both taken from the client rectangle as it stands after
    // WM_CREATE.
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
}

void showAsCreated(HWND hwnd, DWORD style) {
    if (!(style & WS_VISIBLE))
        return;
    // WS_MINIMIZE wins when both it and WS_MAXIMIZE are set.
    if (style & WS_MINIMIZE)
        ShowWindow(hwnd, SW_SHOWMINIMIZED);
    else if (style & WS_MAXIMIZE)
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    else
        ShowWindow(hwnd, SW_SHOW);
}

} // namespace

HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y,
                    int width, int height, HWND parentOrOwner, HMENU menuOrId, HINSTANCE instance, void* param) {
    const WindowClass* windowClass = FindWindowClass(className);
    const bool child = (style & WS_CHILD) != 0;
    // An unknown class, or a child without a live parent, fails before anything is allocated.
    if (!windowClass || (child && !IsWindow(parentOrOwner)))
        return nullptr;
    // Aggregate initialisation follows the struct's field order, which runs from param back to
    // exStyle, the reverse of the argument list.
    CREATESTRUCT cs{param, instance, menuOrId, parentOrOwner, height, width, y, x, style, windowName, className, exStyle};
    applyDefaults(cs);
    // Children keep the given window as parent; other windows get RootOf of it as owner and no
    // parent.
    const HWND hwnd = allocate(*windowClass, cs, child ? parentOrOwner : nullptr, child ? nullptr : RootOf(parentOrOwner));

    // Hooks are told where the window will be inserted: bottom for children, top otherwise. A
    // nonzero answer vetoes creation before the window is placed or linked, hence false to
    // AbandonCreation.
    CBT_CREATEWND cbt{&cs, child ? HWND_BOTTOM : HWND_TOP};
    if (CallCbtHooks(HCBT_CREATEWND, WPARAM(hwnd), LPARAM(&cbt)) != 0) {
        AbandonCreation(hwnd, false);
        return nullptr;
    }
    // Clamping comes after the hooks, which get a pointer to cs, and before place, so the first
    // rectangle already fits the track size.
    clampToTrackSize(hwnd, cs);
    place(*FindWindowObject(hwnd), cs);
    link(*FindWindowObject(hwnd));

    // A zero answer to WM_NCCREATE unwinds a window that is linked by now, so AbandonCreation gets
    // true here.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, LPARAM(&cs))) {
        AbandonCreation(hwnd, true);
        return nullptr;
    }
    // The object is looked up again because WM_NCCREATE's handlers may have destroyed the window.
    if (Window* window = FindWindowObject(hwnd))
        window->client = CalculateClientRect(hwnd, window->window);
    // An answer of -1 to WM_CREATE destroys the fully linked window through DestroyWindow.
    if (SendMessage(hwnd, WM_CREATE, 0, LPARAM(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    sendInitialSize(hwnd);
    notifyParents(hwnd, WM_CREATE);
    showAsCreated(hwnd, cs.style);
    // Any message sent above may have destroyed the window, so a dead handle answers null.
    return IsWindow(hwnd) ? hwnd : nullptr;
}

void NotifyParentsOf(HWND hwnd, UINT event) { notifyParents(hwnd, event); }

} // namespace fundara::platform
