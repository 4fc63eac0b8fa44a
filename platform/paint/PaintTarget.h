#pragma once

// Where a window draws: its top-level window's surface, the window's origin in that surface and
// the part of the surface it may touch (its visible region, cut to what is being painted). Device
// contexts on windows are made from this.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"

namespace fundara::platform {

struct PaintTarget {
    Bitmap* surface = nullptr;
    POINT origin; // of the client area, or of the whole window with `includeFrame`
    Region clip;  // surface coordinates
};

enum class PaintArea { Client, Window };

// The visible part of the window's client area (or whole window), children and siblings clipped as
// its WS_CLIPCHILDREN and WS_CLIPSIBLINGS styles say. An empty target for a hidden window.
PaintTarget WindowPaintTarget(HWND hwnd, PaintArea area);
// Between BeginPaint and EndPaint: the same, cut to the region being painted.
PaintTarget CurrentPaintTarget(HWND hwnd);
// Records that pixels of the window's surface changed, so they go to the host when painting is done.
void MarkSurfaceChanged(HWND hwnd);

} // namespace fundara::platform
