/*
 * Answers questions about the window tree (parents, owners, roots, siblings in z-order, children
 * by id) and walks or rearranges it. Sibling lists come from SiblingsOf, so top-level windows and
 * children are handled alike, and enumeration walks copies so callbacks can change the tree.
 */
#include "platform/window/Internals.h"
#include "platform/window/WindowApi.h"

#include <algorithm>

namespace fundara::platform {

namespace {

// Finds the window in its sibling list and steps by `step`, answering null past either end; e.g.
// the last of three siblings with step 1 gives index 3, out of range.
HWND siblingAt(const Window& window, int step) {
    const auto& siblings = SiblingsOf(window);
    const auto it = std::find(siblings.begin(), siblings.end(), window.handle);
    const auto index = (it - siblings.begin()) + step;
    return index >= 0 && index < std::ptrdiff_t(siblings.size()) ? siblings[size_t(index)] : nullptr;
}

bool enumerate(const std::vector<HWND>& windows, const WNDENUMPROC& callback, LPARAM lParam, bool deep) {
    const std::vector<HWND> snapshot = windows; // the callback may create or destroy windows
    for (HWND hwnd : snapshot) {
        // Windows destroyed by an earlier callback are skipped.
        if (!IsWindow(hwnd))
            continue;
        if (!callback(hwnd, lParam))
            return false;
        const Window* window = FindWindowObject(hwnd);
        // The window is looked up again because the callback may have destroyed it; a deep walk
        // visits children right after their parent, and a false answer anywhere stops the whole
        // walk.
        if (deep && window && !enumerate(window->children, callback, lParam, deep))
            return false;
    }
    return true;
}

} // namespace

HWND GetParent(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    if (!window)
        return nullptr;
    // Child windows answer their parent, other windows their owner.
    return (window->style & WS_CHILD) ? window->parent : window->owner;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
    const Window* window = FindWindowObject(hwnd);
    if (!window)
        return nullptr;
    switch (flags) {
    case GA_PARENT:
        return window->parent;
    case GA_ROOT:
        return RootOf(hwnd);
    // Climbs to the top-level root, then along owner links until a window has no owner or the
    // owner is not in the table.
    case GA_ROOTOWNER: {
        HWND root = RootOf(hwnd);
        while (const Window* top = FindWindowObject(root)) {
            if (!top->owner)
                break;
            root = top->owner;
        }
        return root;
    }
    default:
        return nullptr;
    }
}

HWND GetWindow(HWND hwnd, UINT command) {
    const Window* window = FindWindowObject(hwnd);
    if (!window)
        return nullptr;
    const auto& siblings = SiblingsOf(*window);
    switch (command) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        return siblingAt(*window, 1);
    case GW_HWNDPREV:
        return siblingAt(*window, -1);
    case GW_OWNER:
        return window->owner;
    case GW_CHILD:
        return window->children.empty() ? nullptr : window->children.front();
    default:
        return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd) {
    // A null handle asks for the first top-level window, the top of the z-order.
    if (!hwnd)
        return System().topLevels.empty() ? nullptr : System().topLevels.front();
    return GetWindow(hwnd, GW_CHILD);
}

BOOL IsChild(HWND parent, HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    // Only the parent chain counts: owner links are not followed, and a window is not its own
    // child.
    while (window && window->parent) {
        if (window->parent == parent)
            return TRUE;
        window = FindWindowObject(window->parent);
    }
    return FALSE;
}

BOOL EnumChildWindows(HWND parent, const WNDENUMPROC& callback, LPARAM lParam) {
    const Window* window = FindWindowObject(parent);
    return window && enumerate(window->children, callback, lParam, true);
}

BOOL EnumWindows(const WNDENUMPROC& callback, LPARAM lParam) {
    return enumerate(System().topLevels, callback, lParam, false);
}

HWND SetParent(HWND child, HWND newParent) {
    Window* window = FindWindowObject(child);
    Window* parent = FindWindowObject(newParent);
    // Top-level windows are not re-parented, and a window may not become a child of itself or of
    // its own descendant, which would make a cycle.
    if (!window || !parent || IsTopLevel(*window) || child == newParent || IsChild(child, newParent))
        return nullptr;
    const HWND old = window->parent;
    // The area is exposed while window->parent still names the old parent.
    ExposeParentArea(*window, window->window);
    auto& siblings = SiblingsOf(*window);
    siblings.erase(std::find(siblings.begin(), siblings.end(), child));
    window->parent = newParent;
    // The moved window goes to the front of its new parent's children, the one GW_CHILD reports.
    parent->children.insert(parent->children.begin(), child);
    if (window->style & WS_VISIBLE)
        InvalidateTree(child);
    return old;
}

HWND GetDlgItem(HWND parent, int id) {
    const Window* window = FindWindowObject(parent);
    if (!window)
        return nullptr;
    // The first direct child with the id wins; grandchildren are not searched.
    for (HWND hwnd : window->children)
        if (const Window* child = FindWindowObject(hwnd); child && child->id == id)
            return hwnd;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    const Window* window = FindWindowObject(hwnd);
    // Unknown handles answer 0.
    return window ? int(window->id) : 0;
}

} // namespace fundara::platform
