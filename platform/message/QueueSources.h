#pragma once

// What the queue asks of the other parts of the layer when a message is retrieved: routed input,
// paint messages for invalid windows and due timers, in this order after posted messages.

#include "platform/host/HostEvent.h"
#include "platform/window/MessageRecords.h"

#include <cstdint>
#include <optional>

namespace fundara::platform {

// Turns one host event into window messages on the input queue (hit testing, activation by click,
// capture and focus decide the window).
void RouteHostEvent(const HostEvent& event);

// A WM_PAINT for the first invalid window (parents before children) that matches the filter.
bool FindPaintMessage(HWND filter, MSG* msg);
// Hands every top-level surface that changed since the last time to the host.
void PresentChangedSurfaces();

bool TakeDueTimer(HWND filter, MSG* msg, bool remove);
std::optional<uint64_t> NextTimerDue();

bool MessageMatchesFilter(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax);

} // namespace fundara::platform
