#pragma once

// Groups and tab stops among a window's children: a group starts at a child with WS_GROUP and
// runs up to the next one, in z-order (creation order).

#include "platform/ApiTypes.h"

#include <vector>

namespace fundara::platform {

std::vector<HWND> GroupOf(HWND control);
// The next (or previous) visible, enabled WS_TABSTOP child after `control`, round the end; the
// first one when `control` is null. Null when there is none.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (or previous) visible, enabled control in the group of `control`, round its ends.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

} // namespace fundara::platform
