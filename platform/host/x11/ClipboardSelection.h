#pragma once

// Internal to the x11 host (includes Xlib through Xlib.h).
//
// The clipboard as the X11 CLIPBOARD selection. Copying makes our hidden window the selection's
// owner, and the text is handed out on request as UTF8_STRING, as STRING (Latin-1) or as the list of
// TARGETS; pasting asks the owner for UTF8_STRING, then STRING, and waits a bounded time for the
// answer. Text larger than one property (the INCR protocol) is neither read nor offered: such a
// paste is empty, and such a copy is refused to the program that asks for it.

#include "platform/host/x11/Xlib.h"

#include <optional>
#include <string>

namespace fundara::platform::x11 {

class ClipboardSelection {
public:
    ClipboardSelection(Display* display, const Atoms& atoms);
    ~ClipboardSelection();
    ClipboardSelection(const ClipboardSelection&) = delete;
    ClipboardSelection& operator=(const ClipboardSelection&) = delete;

    // nullopt owns the selection with nothing in it, which empties it for every program.
    void Set(const std::optional<std::string>& text, Time time);
    std::optional<std::string> Get(Time time);
    // Answers whether the event was the selection's (requests from other programs, lost ownership).
    bool Handle(const XEvent& event);

private:
    void answer(const XSelectionRequestEvent& request);
    bool convert(const XSelectionRequestEvent& request, Atom property);
    std::optional<std::string> request(Atom target, Time time);
    std::optional<std::string> readTransfer(Atom target);

    Display* display_;
    const Atoms& atoms_;
    ::Window window_;
    bool owned_ = false;
    std::optional<std::string> text_;
};

} // namespace fundara::platform::x11
