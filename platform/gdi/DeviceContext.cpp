/*
 * Each device context draws into a target bitmap, either the selected bitmap of a memory context
 * or a surface that the caller owns. The context keeps a state of selected objects, viewport
 * origin and clip region. A logical point maps to a target pixel by adding the viewport origin and
 * the surface origin. clipRects_ caches the visible area intersected with the clip and is
 * recomputed whenever either one changes. Selecting, restoring and destroying a context adjust the
 * selection counts of brushes, pens, fonts and bitmaps, and SaveDC and RestoreDC keep a stack of
 * whole states.
 */
#include "platform/gdi/DeviceContext.h"

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/StockObjects.h"

#include <type_traits>

namespace fundara::platform {

namespace {

// Adds or drops one selection on an object; a handle that is no longer in the table, such as a
// deleted object's, is ignored.
void addSelection(HGDIOBJ handle, int delta) {
    if (GdiObject* object = FindGdiObject(handle))
        delta > 0 ? object->AddSelection() : object->RemoveSelection();
}

DcState defaultState() {
    DcState state;
    state.brush = HandleCast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    state.pen = HandleCast<HPEN>(GetStockObject(BLACK_PEN));
    state.font = HandleCast<HFONT>(GetStockObject(SYSTEM_FONT));
    return state;
}

Region boundsOf(const Bitmap& bitmap) { return Region(RECT{0, 0, bitmap.Width(), bitmap.Height()}); }

} // namespace

DeviceContext::DeviceContext()
    : GdiObject(kKind), memory_(true), target_(GetBitmapPixels(StockBitmap())), origin_{},
      state_(defaultState()) {
    state_.bitmap = StockBitmap();
    for (HGDIOBJ object : {HGDIOBJ(state_.brush), HGDIOBJ(state_.pen), HGDIOBJ(state_.font)})
        addSelection(object, +1);
    visible_ = boundsOf(*target_);
    UpdateClipRects();
}

// Only the address of `surface` is kept, so the surface has to stay alive while the context uses
// it.
DeviceContext::DeviceContext(Bitmap& surface, POINT origin, const Region& visible)
    : GdiObject(kKind), memory_(false), target_(&surface), origin_(origin), state_(defaultState()) {
    for (HGDIOBJ object : {HGDIOBJ(state_.brush), HGDIOBJ(state_.pen), HGDIOBJ(state_.font)})
        addSelection(object, +1);
    visible_ = visible.Intersect(boundsOf(surface));
    UpdateClipRects();
}

DeviceContext::~DeviceContext() {
    for (HGDIOBJ object : {HGDIOBJ(state_.brush), HGDIOBJ(state_.pen), HGDIOBJ(state_.font),
                           HGDIOBJ(state_.bitmap)})
        addSelection(object, -1);
}

// A logical (2, 3) with viewport origin (10, 0) and surface origin (100, 50) lands on target pixel
// (112, 53).
POINT DeviceContext::ToTarget(POINT logical) const {
    return {logical.x + state_.viewportOrigin.x + origin_.x, logical.y + state_.viewportOrigin.y + origin_.y};
}

RECT DeviceContext::ToTarget(const RECT& logical) const {
    const POINT shift = ToTarget(POINT{0, 0});
    return {logical.left + shift.x, logical.top + shift.y, logical.right + shift.x, logical.bottom + shift.y};
}

Region DeviceContext::DeviceArea() const {
    Region area = visible_;
    // visible_ is in target pixels; removing the surface origin gives device coordinates, the
    // frame the clip region uses.
    area.Offset(-origin_.x, -origin_.y);
    return area;
}

void DeviceContext::SetClip(std::optional<Region> deviceClip) {
    state_.clip = std::move(deviceClip);
    UpdateClipRects();
}

void DeviceContext::UpdateClipRects() {
    if (!state_.clip) {
        clipRects_ = visible_.Rects();
        return;
    }
    Region clip = *state_.clip;
    // The clip is stored in device coordinates, so it is moved by the surface origin before it
    // meets visible_.
    clip.Offset(origin_.x, origin_.y);
    clipRects_ = visible_.Intersect(clip).Rects();
}

HGDIOBJ DeviceContext::Exchange(GdiKind kind, HGDIOBJ handle) {
    auto exchange = [handle](auto& slot) {
        HGDIOBJ previous = slot;
        slot = static_cast<std::remove_reference_t<decltype(slot)>>(handle);
        return previous;
    };
    switch (kind) {
    case GdiKind::Brush:
        return exchange(state_.brush);
    case GdiKind::Pen:
        return exchange(state_.pen);
    default:
        return exchange(state_.font);
    }
}

HGDIOBJ DeviceContext::Select(HGDIOBJ handle) {
    GdiObject* object = FindGdiObject(handle);
    if (!object)
        return nullptr;
    switch (object->Kind()) {
    case GdiKind::Brush:
    case GdiKind::Pen:
    case GdiKind::Font: {
        // The new object is counted before the old one is released, so reselecting the current
        // handle leaves its count unchanged and never at zero in between.
        object->AddSelection();
        HGDIOBJ previous = Exchange(object->Kind(), handle);
        addSelection(previous, -1);
        return previous;
    }
    case GdiKind::Bitmap:
        return SelectBitmap(handle);
    default:
        return nullptr;
    }
}

// A bitmap can be the target of one memory context at a time; a surface context has its target.
HGDIOBJ DeviceContext::SelectBitmap(HGDIOBJ handle) {
    BitmapObject* bitmap = FindGdi<BitmapObject>(handle);
    // Fails on a surface context, and for a bitmap that is already selected elsewhere unless it is
    // a stock bitmap or this context's own bitmap.
    if (!memory_ || (bitmap->SelectedCount() > 0 && !bitmap->Stock() && handle != state_.bitmap))
        return nullptr;
    HGDIOBJ previous = state_.bitmap;
    addSelection(previous, -1);
    bitmap->AddSelection();
    state_.bitmap = HandleCast<HBITMAP>(handle);
    // The target moves to the new bitmap and the visible area resets to its bounds; the clip
    // region is kept.
    target_ = &bitmap->Pixels();
    visible_ = boundsOf(*target_);
    UpdateClipRects();
    return previous;
}

int DeviceContext::Save() {
    saved_.push_back(state_);
    return int(saved_.size());
}

// A negative level counts back from the most recent save.
bool DeviceContext::Restore(int level) {
    const int count = int(saved_.size());
    // With three saves, level -1 and level 3 both pick index 2, and level 1 picks index 0; the
    // picked state and every later one are dropped. Level 0, or a level past the depth, fails.
    const int index = level < 0 ? count + level : level - 1;
    if (index < 0 || index >= count)
        return false;
    const DcState saved = saved_[size_t(index)];
    saved_.resize(size_t(index));
    Reselect(saved);
    return true;
}

// Objects deleted since the save are gone; their slots keep what is selected now.
void DeviceContext::Reselect(const DcState& saved) {
    const DcState current = state_;
    // The object slots keep the current handles, so that Select below sees them as the previous
    // objects and releases their counts.
    state_ = saved;
    state_.brush = current.brush;
    state_.pen = current.pen;
    state_.font = current.font;
    state_.bitmap = current.bitmap;
    // Each saved object that is still in the table is selected again. The bitmap goes through
    // SelectBitmap, which changes nothing on a surface context.
    for (HGDIOBJ object : {HGDIOBJ(saved.brush), HGDIOBJ(saved.pen), HGDIOBJ(saved.font), HGDIOBJ(saved.bitmap)})
        if (object && FindGdiObject(object))
            Select(object);
    UpdateClipRects();
}

DeviceContext* FindDC(HDC dc) { return FindGdi<DeviceContext>(dc); }

// The argument is ignored: the new context is always a memory context on the stock bitmap.
HDC CreateCompatibleDC(HDC) { return HandleCast<HDC>(AddGdiObject(std::make_unique<DeviceContext>())); }

HDC CreateSurfaceDC(Bitmap& surface, POINT origin, const Region& visible) {
    return HandleCast<HDC>(AddGdiObject(std::make_unique<DeviceContext>(surface, origin, visible)));
}

BOOL DeleteDC(HDC dc) {
    if (!FindDC(dc))
        return FALSE;
    GdiObjects().Remove(reinterpret_cast<uintptr_t>(dc));
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DeviceContext* context = FindDC(dc);
    return context ? context->Select(object) : nullptr;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
    const DeviceContext* context = FindDC(dc);
    if (!context)
        return nullptr;
    switch (type) {
    case OBJ_PEN:
        return context->State().pen;
    case OBJ_BRUSH:
        return context->State().brush;
    case OBJ_FONT:
        return context->State().font;
    case OBJ_BITMAP:
        return context->State().bitmap;
    default:
        return nullptr;
    }
}

int SaveDC(HDC dc) {
    DeviceContext* context = FindDC(dc);
    return context ? context->Save() : 0;
}

BOOL RestoreDC(HDC dc, int level) {
    DeviceContext* context = FindDC(dc);
    return context && context->Restore(level) ? TRUE : FALSE;
}

} // namespace fundara::platform
