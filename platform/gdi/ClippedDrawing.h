#pragma once

#include "platform/gdi/DeviceContext.h"

#include <algorithm>

namespace fundara::platform {

inline RECT IntersectRects(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    return r.left < r.right && r.top < r.bottom ? r : RECT{};
}

// Calls draw(row, x, y, count) for every run of a target rectangle that the context may draw
// on; `row` points at the run's first pixel.
template <typename Draw>
void ForEachClippedRun(DeviceContext& context, const RECT& target, Draw draw) {
    Bitmap& bitmap = context.Target();
    for (const RECT& clip : context.ClipRects()) {
        const RECT piece = IntersectRects(clip, target);
        for (LONG y = piece.top; y < piece.bottom; ++y)
            draw(bitmap.Row(int(y)) + piece.left, int(piece.left), int(y), int(piece.right - piece.left));
    }
}

} // namespace fundara::platform
