#pragma once

#include "platform/ApiTypes.h"

namespace fundara::platform {

// Paints a window's frame in the classic look through its window context: the edges its border
// style asks for, the title bar in the active or inactive caption colours with the small icon,
// the caption text in the bold caption font and the caption buttons (pressed while held, grey
// when unavailable), and the scroll bars with their arrows, track and thumb. The client area is
// left alone.
void PaintClassicFrame(HWND hwnd, bool active);

} // namespace fundara::platform
