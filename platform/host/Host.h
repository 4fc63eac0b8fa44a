#pragma once

// The one interface between the windowing layer and a display. A top-level window has one surface
// on the host, named by its window handle; the platform composes it and hands over finished
// pixels. Every call has a harmless default so that a host implements only what it can show.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"
#include "platform/host/HostEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fundara::platform {

class Host {
public:
    virtual ~Host() = default;

    virtual SIZE ScreenSize() const { return {1280, 1024}; }
    virtual RECT WorkArea() const;
    // Milliseconds on the host's clock: real time on a display, virtual time in tests.
    virtual uint64_t Now() const { return 0; }

    virtual void CreateSurface(HWND, const RECT& /*screenBounds*/) {}
    virtual void DestroySurface(HWND) {}
    virtual void MoveSurface(HWND, const RECT& /*screenBounds*/) {}
    virtual void ShowSurface(HWND, bool /*visible*/) {}
    virtual void MinimizeSurface(HWND, bool /*minimized*/) {}
    // The surface lies directly below `above` (nullptr: on top of every surface).
    virtual void RestackSurface(HWND, HWND /*above*/) {}
    virtual void PresentSurface(HWND, const Bitmap& /*pixels*/) {}
    // The surface's outline in its own coordinates; nullptr makes it rectangular again.
    virtual void SetSurfaceOutline(HWND, const Region* /*outline*/) {}
    // What the display's task bar shows for the surface: its title (UTF-8) and its icon in the
    // sizes the program has, each pixel's X byte its opacity (0 clear, 255 opaque).
    virtual void SetSurfaceTitle(HWND, const std::string& /*title*/) {}
    virtual void SetSurfaceIcon(HWND, const std::vector<Bitmap>& /*sizes*/) {}
    // The platform activated the window: keys typed on the display go to it from now on.
    virtual void ActivateSurface(HWND) {}
    // The mouse pointer's look over the program's surfaces: one of the standard cursors by its
    // number (32512 the arrow, 32513 the text beam, 32649 the pointing hand...).
    virtual void SetPointerShape(int /*shape*/) {}

    // The text other programs paste (UTF-8); nullopt empties the clipboard. A host without a
    // clipboard of its own keeps the text in the program.
    virtual void SetClipboardText(const std::optional<std::string>& text) { clipboard_ = text; }
    virtual std::optional<std::string> ClipboardText() { return clipboard_; }

    virtual std::optional<HostEvent> NextEvent() { return std::nullopt; }
    // Called when the platform has nothing to do: returns once an event may be waiting or the
    // clock reached `deadline` (when one is given).
    virtual void WaitForEvent(std::optional<uint64_t> /*deadline*/) {}

private:
    std::optional<std::string> clipboard_;
};

// The host the platform talks to; a default that shows nothing until one is installed. The
// installed host is not owned and must outlive its use.
Host& CurrentHost();
void InstallHost(Host* host);

} // namespace fundara::platform
