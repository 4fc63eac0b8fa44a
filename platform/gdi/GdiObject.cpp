/*
 * Holds one handle table shared by every GDI kind; a handle is a table key cast to a pointer.
 * DeleteObject refuses device contexts and objects that any context has selected. For a stock
 * object it answers TRUE without removing it.
 */
#include "platform/gdi/GdiObject.h"

namespace fundara::platform {

// A function-local static, created on first use and shared by all callers.
HandleTable<GdiObject>& GdiObjects() {
    static HandleTable<GdiObject> table;
    return table;
}

HGDIOBJ AddGdiObject(std::unique_ptr<GdiObject> object) {
    return reinterpret_cast<HGDIOBJ>(GdiObjects().Add(std::move(object)));
}

GdiObject* FindGdiObject(HGDIOBJ handle) { return GdiObjects().Find(reinterpret_cast<uintptr_t>(handle)); }

BOOL DeleteObject(HGDIOBJ handle) {
    GdiObject* object = FindGdiObject(handle);
    if (!object || object->Kind() == GdiKind::DeviceContext)
        return FALSE;
    // Stock objects outlive every caller; deleting one is harmless and does nothing.
    if (object->Stock())
        return TRUE;
    // An object still selected into some context stays in the table, and the call answers FALSE.
    if (object->SelectedCount() > 0)
        return FALSE;
    GdiObjects().Remove(reinterpret_cast<uintptr_t>(handle));
    return TRUE;
}

} // namespace fundara::platform
