/*
 * Keeps each window procedure callable in one lazily built handle table and hands out its handle
 * as a WNDPROC, so the pointer-sized value names a table entry rather than code. MakeWindowProc
 * adds an entry, CallWindowProc looks it up and invokes it, and ReleaseWindowProc removes it.
 */
#include "platform/window/WindowProcedure.h"

#include "platform/HandleTable.h"
#include "platform/window/WindowApi.h"

#include <memory>

namespace fundara::platform {

namespace {

struct Entry {
    std::shared_ptr<WindowProcedure> procedure;
};

HandleTable<Entry>& table() {
    static HandleTable<Entry> procedures;
    return procedures;
}

} // namespace

WNDPROC MakeWindowProc(WindowProcedure procedure) {
    auto entry = std::make_unique<Entry>();
    entry->procedure = std::make_shared<WindowProcedure>(std::move(procedure));
    return reinterpret_cast<WNDPROC>(table().Add(std::move(entry)));
}

void ReleaseWindowProc(WNDPROC procedure) { table().Remove(reinterpret_cast<uintptr_t>(procedure)); }

LRESULT CallWindowProc(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const Entry* entry = table().Find(reinterpret_cast<uintptr_t>(procedure));
    if (!entry)
        return 0;
    // Copying the shared_ptr keeps the callable alive even if it releases its own entry while it
    // runs; an unknown or released handle answers 0 above instead.
    const std::shared_ptr<WindowProcedure> running = entry->procedure;
    return (*running)(hwnd, message, wParam, lParam);
}

WNDPROC DefWindowProcValue() {
    // Made on first use and never released, so every caller gets the same handle.
    static const WNDPROC value = MakeWindowProc(DefWindowProc);
    return value;
}

} // namespace fundara::platform
