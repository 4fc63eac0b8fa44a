/*
 * Sorts a window's children into z-order lists, as GetWindow walks them, and moves dialog focus by
 * going round those lists. GroupOf cuts a control's siblings at WS_GROUP children.
 * GetNextDlgTabItem walks all of the dialog's children looking for a usable tab stop.
 * GetNextDlgGroupItem walks only the control's group. Both use nextAround, which wraps past either
 * end.
 */
#include "platform/controls/DialogGroups.h"

#include "platform/window/WindowApi.h"

#include <algorithm>

namespace fundara::platform {

namespace {

DWORD styleOf(HWND hwnd) {
    return DWORD(GetWindowLong(hwnd, GWL_STYLE));
}

bool usable(HWND hwnd) {
    return IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

std::vector<HWND> childrenOf(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// Walks round `items` from `from` (exclusive), forwards or backwards, to the first that passes.
template <typename Test>
HWND nextAround(const std::vector<HWND>& items, HWND from, bool previous, Test passes) {
    const auto found = std::find(items.begin(), items.end(), from);
    const size_t count = items.size();
    // When `from` is not in the list, the start is set one step before the first item to be tried.
    // For example, with 4 items, forwards starts at 3 and tries index 0 first, and backwards
    // starts at 0 and tries index 3 first.
    const size_t start = found == items.end() ? (previous ? 0 : count - 1) : size_t(found - items.begin());
    // The last step lands on `from` itself, so `from` is returned when it is the only item that
    // passes.
    for (size_t step = 1; step <= count; ++step) {
        const size_t index = previous ? (start + count - step) % count : (start + step) % count;
        if (passes(items[index]))
            return items[index];
    }
    return nullptr;
}

} // namespace

std::vector<HWND> GroupOf(HWND control) {
    const std::vector<HWND> siblings = childrenOf(GetParent(control));
    auto at = std::find(siblings.begin(), siblings.end(), control);
    // A control that is not among its parent's children forms a group of its own.
    if (at == siblings.end())
        return {control};
    auto first = at;
    // The control itself is checked first, so a control carrying WS_GROUP starts its own group;
    // with no WS_GROUP above it, the group starts at the first sibling.
    while (first != siblings.begin() && !(styleOf(*first) & WS_GROUP))
        --first;
    // The end is exclusive: it stops at the next WS_GROUP sibling or at the end of the list.
    auto last = at + 1;
    while (last != siblings.end() && !(styleOf(*last) & WS_GROUP))
        ++last;
    return {first, last};
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    const std::vector<HWND> children = childrenOf(dialog);
    // With no children there is nothing to walk round.
    if (children.empty())
        return nullptr;
    return nextAround(children, control, previous,
                      [](HWND hwnd) { return usable(hwnd) && (styleOf(hwnd) & WS_TABSTOP); });
}

HWND GetNextDlgGroupItem(HWND, HWND control, BOOL previous) {
    // The group comes from the control's own parent, and the test needs no WS_TABSTOP.
    return nextAround(GroupOf(control), control, previous, usable);
}

} // namespace fundara::platform
