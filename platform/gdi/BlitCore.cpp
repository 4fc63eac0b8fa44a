/*
 * The pixel loops behind the blits. Every write goes through ForEachClippedRun, which hands over
 * pointers to horizontal runs of the target inside the clip. forEachSourceRun first trims the
 * target to where source pixels exist, then pairs each run with the matching source row. SRCCOPY
 * and PATCOPY take plain copy and fill paths; any other table is applied pixel by pixel through
 * ApplyRop3.
 */
#include "platform/gdi/BlitCore.h"

#include "platform/gdi/ClippedDrawing.h"
#include "platform/gdi/RasterOp.h"

#include <algorithm>

namespace fundara::platform {

namespace {

// The part of `target` whose source pixels exist.
RECT withinSource(const RECT& target, const Bitmap& source, POINT sourceOrigin) {
    // With target left-top (10, 10) and source origin (2, 3), source pixel (0, 0) falls at (8, 7),
    // so the source covers (8, 7) to (8 + width, 7 + height).
    const LONG dx = target.left - sourceOrigin.x, dy = target.top - sourceOrigin.y;
    return IntersectRects(target, RECT{dx, dy, dx + source.Width(), dy + source.Height()});
}

template <typename Combine>
void forEachSourceRun(DeviceContext& context, const RECT& target, const Bitmap& source, POINT sourceOrigin,
                      Combine combine) {
    const RECT area = withinSource(target, source, sourceOrigin);
    // Adding these offsets turns a run's target x and y back into source coordinates.
    const LONG dx = sourceOrigin.x - target.left, dy = sourceOrigin.y - target.top;
    ForEachClippedRun(context, area, [&](Pixel* row, int x, int y, int count) {
        combine(row, source.Row(y + int(dy)) + x + dx, count);
    });
}

} // namespace

void BlendBitmap(DeviceContext& context, const RECT& target, const Bitmap& source, POINT sourceOrigin, DWORD rop,
                 Pixel pattern) {
    // Drawing a bitmap onto itself reads from a copy, so overlapping moves come out whole.
    if (&source == &context.Target()) {
        // Only the part being read is copied, so the recursive call reads from origin (0, 0) of
        // the copy.
        const RECT part{sourceOrigin.x, sourceOrigin.y, sourceOrigin.x + target.right - target.left,
                        sourceOrigin.y + target.bottom - target.top};
        const Bitmap copy = CutBitmap(source, part);
        BlendBitmap(context, target, copy, POINT{0, 0}, rop, pattern);
        return;
    }
    const BYTE table = Rop3Table(rop);
    // SRCCOPY ignores pattern and destination, so the runs are plain copies.
    if (table == Rop3Table(SRCCOPY)) {
        forEachSourceRun(context, target, source, sourceOrigin,
                         [](Pixel* to, const Pixel* from, int count) { std::copy(from, from + count, to); });
        return;
    }
    forEachSourceRun(context, target, source, sourceOrigin, [&](Pixel* to, const Pixel* from, int count) {
        for (int i = 0; i < count; ++i)
            to[i] = ApplyRop3(table, pattern, from[i], to[i]);
    });
}

void PaintRect(DeviceContext& context, const RECT& target, BYTE table, Pixel pattern) {
    if (table == Rop3Table(PATCOPY)) {
        ForEachClippedRun(context, target,
                          [pattern](Pixel* row, int, int, int count) { std::fill(row, row + count, pattern); });
        return;
    }
    ForEachClippedRun(context, target, [&](Pixel* row, int, int, int count) {
        for (int i = 0; i < count; ++i)
            row[i] = ApplyRop3(table, pattern, 0, row[i]);
    });
}

void CopyExceptColor(DeviceContext& context, const RECT& target, const Bitmap& source, POINT sourceOrigin,
                     Pixel skip) {
    forEachSourceRun(context, target, source, sourceOrigin, [skip](Pixel* to, const Pixel* from, int count) {
        for (int i = 0; i < count; ++i)
            if ((from[i] & 0x00FFFFFF) != (skip & 0x00FFFFFF))
                to[i] = from[i];
    });
}

Bitmap CutBitmap(const Bitmap& source, const RECT& part) {
    // Negative sizes become 0, and pixels of the part that lie outside the source stay 0.
    Bitmap cut(std::max(part.right - part.left, 0), std::max(part.bottom - part.top, 0), source.Format());
    for (int y = 0; y < cut.Height(); ++y)
        for (int x = 0; x < cut.Width(); ++x)
            if (source.Contains(int(part.left) + x, int(part.top) + y))
                cut.Set(x, y, source.At(int(part.left) + x, int(part.top) + y));
    return cut;
}

} // namespace fundara::platform
