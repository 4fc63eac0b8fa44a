/*
 * Keeps WH_CBT hooks as a chain of handles in System().hookChain, newest first, while
 * System().hooks owns each Hook and maps a handle back to it. SetWindowsHookEx puts a new hook at
 * the front. CallCbtHooks starts at the front and CallNextHookEx resumes just after the given
 * hook. Both go through callFrom, which runs only the first hook it can still resolve and leaves
 * passing the event further on to that hook.
 */
#include "platform/hook/CbtHook.h"

#include "platform/window/WindowSystem.h"

#include <algorithm>

namespace fundara::platform {

namespace {

// The only thread id this layer reports, so a hook is accepted for threadId 0 or this value.
constexpr DWORD uiThreadId = 1;

// Skips handles the hook table no longer resolves; returns 0 once the chain runs out.
LRESULT callFrom(std::vector<HHOOK>::const_iterator position, int code, WPARAM wParam, LPARAM lParam) {
    const auto& chain = System().hookChain;
    for (; position != chain.end(); ++position) {
        const Hook* hook = System().hooks.Find(reinterpret_cast<uintptr_t>(*position));
        if (hook) {
            const HOOKPROC procedure = hook->procedure; // the hook may unhook itself while it runs
            return procedure(code, wParam, lParam);
        }
    }
    return 0;
}

} // namespace

HHOOK SetWindowsHookEx(int hookId, HOOKPROC procedure, HINSTANCE, DWORD threadId) {
    if (hookId != WH_CBT || !procedure || (threadId != 0 && threadId != uiThreadId))
        return nullptr;
    auto hook = std::make_unique<Hook>();
    hook->procedure = std::move(procedure);
    const auto handle = reinterpret_cast<HHOOK>(System().hooks.Add(std::move(hook)));
    auto& chain = System().hookChain;
    // Inserting at the front makes the newest hook the first one CallCbtHooks reaches.
    chain.insert(chain.begin(), handle);
    return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    if (!System().hooks.Remove(reinterpret_cast<uintptr_t>(hook)))
        return FALSE;
    auto& chain = System().hookChain;
    chain.erase(std::find(chain.begin(), chain.end(), hook));
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
    const auto& chain = System().hookChain;
    auto position = std::find(chain.begin(), chain.end(), hook);
    // A handle not in the chain ends the event with 0, and so does the last hook, because callFrom
    // starts at end().
    return position == chain.end() ? 0 : callFrom(position + 1, code, wParam, lParam);
}

DWORD GetCurrentThreadId() { return uiThreadId; }

LRESULT CallCbtHooks(int code, WPARAM wParam, LPARAM lParam) {
    return callFrom(System().hookChain.begin(), code, wParam, lParam);
}

} // namespace fundara::platform
