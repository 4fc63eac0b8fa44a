/*
 * Computes the default work area, which is the screen less a 30-pixel bottom bar, and keeps the
 * installed host pointer, falling back to a static Host that shows nothing.
 */
#include "platform/host/Host.h"

namespace fundara::platform {

namespace {

constexpr LONG taskBarHeight = 30;

Host* installedHost = nullptr;

} // namespace

RECT Host::WorkArea() const {
    const SIZE screen = ScreenSize();
    // With the default 1280 x 1024 screen this gives {0, 0, 1280, 994}.
    return {0, 0, screen.cx, screen.cy - taskBarHeight};
}

Host& CurrentHost() {
    static Host nothing;
    return installedHost ? *installedHost : nothing;
}

void InstallHost(Host* host) { installedHost = host; }

} // namespace fundara::platform
