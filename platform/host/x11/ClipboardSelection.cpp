/*
 * Implements the CLIPBOARD selection with a hidden 1 x 1 window. Set stores the text and claims
 * ownership. Handle answers other programs' SelectionRequest events through answer and convert,
 * and drops the text on SelectionClear. Get returns the stored text while the selection is owned.
 * Otherwise it converts through request and readTransfer, trying UTF8_STRING before STRING and
 * waiting at most two seconds for each answer. Once ownership is lost, owned_ is false and every
 * request is answered with None.
 */
#include "platform/host/x11/ClipboardSelection.h"

#include "platform/text/TextEncoding.h"

#include <chrono>
#include <poll.h>
#include <vector>

namespace fundara::platform::x11 {

namespace {

// Upper bound on how long one paste conversion may wait for the owner.
constexpr std::chrono::milliseconds answerTimeout{2000};

// Waits for the owner's SelectionNotify, leaving every other event queued for the host.
bool waitForNotify(Display* display, ::Window window, XEvent& event) {
    const auto end = std::chrono::steady_clock::now() + answerTimeout;
    // Only this window's SelectionNotify is taken out of the queue. Between checks, poll sleeps on
    // the connection's socket for the time remaining; an early wakeup just loops and checks again.
    while (!XCheckTypedWindowEvent(display, window, SelectionNotify, &event)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, int(left.count()));
    }
    return true;
}

// Text larger than one request could carry would need the INCR protocol, which we do not speak:
// such a copy is refused rather than failing in the server.
size_t largestProperty(Display* display) {
    // Request limits are counted in 4-byte words; XExtendedMaxRequestSize is 0 when the server
    // lacks BIG-REQUESTS. For example, 65535 words gives 262140 - 1024 = 261116 bytes.
    const long words =
        XExtendedMaxRequestSize(display) ? XExtendedMaxRequestSize(display) : XMaxRequestSize(display);
    constexpr size_t requestHeader = 1024;
    return size_t(words) * 4 - requestHeader;
}

} // namespace

ClipboardSelection::ClipboardSelection(Display* display, const Atoms& atoms)
    : display_(display), atoms_(atoms),
      window_(XCreateSimpleWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, 0, 0)) {}

ClipboardSelection::~ClipboardSelection() {
    XDestroyWindow(display_, window_);
}

void ClipboardSelection::Set(const std::optional<std::string>& text, Time time) {
    text_ = text;
    XSetSelectionOwner(display_, atoms_.clipboard, window_, time);
    // Ownership is read back because the server ignores XSetSelectionOwner when `time` is older
    // than the selection's last change.
    owned_ = XGetSelectionOwner(display_, atoms_.clipboard) == window_;
}

std::optional<std::string> ClipboardSelection::Get(Time time) {
    if (owned_)
        return text_;
    // With no owner there is nothing to paste, so the two-second wait is skipped.
    if (XGetSelectionOwner(display_, atoms_.clipboard) == None)
        return std::nullopt;
    if (auto text = request(atoms_.utf8String, time))
        return text;
    return request(XA_STRING, time);
}

std::optional<std::string> ClipboardSelection::request(Atom target, Time time) {
    // Deleting the transfer property first keeps data left from an earlier paste from being read
    // as this answer.
    XDeleteProperty(display_, window_, atoms_.transfer);
    XConvertSelection(display_, atoms_.clipboard, target, atoms_.transfer, window_, time);
    XEvent event;
    // A property of None is the owner's refusal of this target; the caller then tries the next
    // one.
    if (!waitForNotify(display_, window_, event) || event.xselection.property == None)
        return std::nullopt;
    return readTransfer(target);
}

std::optional<std::string> ClipboardSelection::readTransfer(Atom target) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length is in 32-bit units (1 << 22 of them, 16 MiB). Passing True deletes the property
    // once it has been read.
    const long longs = 1 << 22;
    if (XGetWindowProperty(display_, window_, atoms_.transfer, 0, longs, True, AnyPropertyType, &type,
                           &format, &count, &after, &data) != Success)
        return std::nullopt;
    std::optional<std::string> text;
    // Accepts only 8-bit data that has the requested type or UTF8_STRING, and never an INCR
    // marker. STRING data is Latin-1 and is re-encoded as UTF-8; UTF-8 passes through unchanged.
    if (data && format == 8 && type != atoms_.incr && (type == target || type == atoms_.utf8String)) {
        const std::string bytes(reinterpret_cast<const char*>(data), count);
        text = type == XA_STRING ? EncodeUtf8(DecodeLatin1(bytes)) : bytes;
    }
    if (data)
        XFree(data);
    return text;
}

bool ClipboardSelection::Handle(const XEvent& event) {
    if (event.type == SelectionRequest && event.xselectionrequest.owner == window_) {
        answer(event.xselectionrequest);
        return true;
    }
    if (event.type == SelectionClear && event.xselectionclear.window == window_) {
        owned_ = false;
        text_.reset();
        return true;
    }
    // Notifications addressed to our window count as the selection's even when no request is
    // waiting for them.
    return event.type == SelectionNotify && event.xselection.requestor == window_;
}

// Clients from before ICCCM 2 name no property: the target itself is the property then.
void ClipboardSelection::answer(const XSelectionRequestEvent& request) {
    const Atom property = request.property == None ? request.target : request.property;
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = request.display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    // When the selection is not owned or the conversion fails, the reply names property None,
    // which tells the requestor the conversion failed.
    reply.property = owned_ && convert(request, property) ? property : None;
    // An empty event mask delivers the reply to the client that created the requestor window.
    XSendEvent(display_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(display_);
}

bool ClipboardSelection::convert(const XSelectionRequestEvent& request, Atom property) {
    if (request.target == atoms_.targets) {
        // TARGETS always lists itself, and adds the two text types only while there is text. With
        // nullopt stored, TARGETS is all a requestor can obtain.
        std::vector<Atom> offered{atoms_.targets};
        if (text_)
            offered.insert(offered.end(), {atoms_.utf8String, XA_STRING});
        XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered.data()), int(offered.size()));
        return true;
    }
    if (!text_ || (request.target != atoms_.utf8String && request.target != XA_STRING))
        return false;
    // STRING requests get the UTF-8 text re-encoded as Latin-1; UTF8_STRING requests get the
    // stored bytes.
    const std::string bytes = request.target == XA_STRING ? EncodeLatin1(DecodeUtf8(*text_)) : *text_;
    // Text too large for one request is refused here rather than by the server.
    if (bytes.size() > largestProperty(display_))
        return false;
    XChangeProperty(display_, request.requestor, property, request.target, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    return true;
}

} // namespace fundara::platform::x11
