/*
 * Implements the host on one Xlib display. Each platform window that gets a surface is paired in
 * surfaces_ with a top-level X window, its SurfaceImage and, when an input method opened, an input
 * context. The constructor takes the display connection and sets up the GC, atoms, clipboard and
 * pointer cache that all surfaces share. connection_ closes the connection with XCloseDisplay. The
 * window operations look the handle up and do nothing for a handle without a surface.
 * OpenDisplayHost checks DISPLAY and the default visual before it builds the host.
 */
#include "platform/host/x11/X11Host.h"

#include "platform/Exception.h"
#include "platform/host/x11/DisplayHost.h"
#include "platform/window/WindowApi.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <unistd.h>

namespace fundara::platform {

namespace x11 {

namespace {

// Every surface selects these events; openInputContext may add the input method's filter events.
constexpr long surfaceEvents = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                               ButtonReleaseMask | PointerMotionMask | FocusChangeMask | StructureNotifyMask |
                               PropertyChangeMask;

// The window manager's decorations off: flags = decorations given, decorations = none.
struct MotifHints {
    unsigned long flags = 2;
    unsigned long functions = 0;
    unsigned long decorations = 0;
    long inputMode = 0;
    unsigned long status = 0;
};

// Only a popup tool window without a full caption counts as a popup. Such a window bypasses the
// window manager (override_redirect) and gets no top-level description.
bool isPopup(HWND hwnd) {
    const auto style = DWORD(GetWindowLongPtr(hwnd, GWL_STYLE));
    const auto exStyle = DWORD(GetWindowLongPtr(hwnd, GWL_EXSTYLE));
    return (style & WS_POPUP) && (exStyle & WS_EX_TOOLWINDOW) && (style & WS_CAPTION) != WS_CAPTION;
}

// X rejects zero sizes, so an empty or inverted side becomes 1 pixel; for example, width 0 or -5
// gives 1.
unsigned extent(LONG length) {
    return unsigned(std::max<LONG>(length, 1));
}

// Requires depth 24 with one byte per channel, red highest. These are the masks SurfaceImage's
// 24-bit images are drawn with.
bool hasTrueColor(Visual* visual, int depth) {
    return depth == 24 && visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 &&
           visual->blue_mask == 0xFF;
}

} // namespace

// sharedMemory_ only records that the server offers MIT-SHM; each SurfaceImage still falls back if
// attaching fails.
X11Host::X11Host(Display* display)
    : connection_(display, XCloseDisplay), display_(display), screen_(DefaultScreen(display)),
      visual_(DefaultVisual(display, screen_)), atoms_(Atoms::Intern(display)),
      gc_(XCreateGC(display, RootWindow(display, screen_), 0, nullptr)),
      sharedMemory_(XShmQueryExtension(display)), clipboard_(display, atoms_), pointers_(display) {
    InstallLenientErrorHandler();
    // Detectable auto-repeat makes a held key send repeated presses without a release between
    // them, so KeyUp comes only when the key is really released.
    XkbSetDetectableAutoRepeat(display_, True, nullptr);
    // The input method follows the user's character set; number formatting keeps the "C" locale.
    std::setlocale(LC_CTYPE, "");
    XSetLocaleModifiers("");
    // May be null; surfaces then get no input context, and typed text falls back to the Latin-1
    // lookup.
    inputMethod_ = XOpenIM(display_, nullptr, nullptr, nullptr);
}

X11Host::~X11Host() {
    // The image is reset before its window is destroyed, so a shared segment is detached while the
    // display is still open.
    for (auto& [hwnd, surface] : surfaces_) {
        if (surface.inputContext)
            XDestroyIC(surface.inputContext);
        surface.image.reset();
        XDestroyWindow(display_, surface.window);
    }
    if (inputMethod_)
        XCloseIM(inputMethod_);
    XFreeGC(display_, gc_);
}

// Null for a handle that has no surface.
X11Host::Surface* X11Host::find(HWND hwnd) {
    auto it = surfaces_.find(hwnd);
    return it == surfaces_.end() ? nullptr : &it->second;
}

// A linear search over all surfaces; windows not made here, such as the root, give null.
HWND X11Host::handleOf(::Window window) const {
    for (const auto& [hwnd, surface] : surfaces_)
        if (surface.window == window)
            return hwnd;
    return nullptr;
}

SIZE X11Host::ScreenSize() const {
    return {DisplayWidth(display_, screen_), DisplayHeight(display_, screen_)};
}

// Milliseconds since start_ on a steady clock, so changes to the wall clock do not move deadlines.
uint64_t X11Host::Now() const {
    return uint64_t(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
            .count());
}

void X11Host::CreateSurface(HWND hwnd, const RECT& bounds) {
    Surface surface;
    const bool popup = isPopup(hwnd);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = popup ? True : False;
    // No background, so the server does not clear exposed areas before the kept image is put back.
    // NorthWest bit gravity keeps the content in place on resize.
    attributes.background_pixmap = None;
    attributes.bit_gravity = NorthWestGravity;
    attributes.event_mask = surfaceEvents;
    surface.window = XCreateWindow(
        display_, RootWindow(display_, screen_), bounds.left, bounds.top, extent(bounds.Width()),
        extent(bounds.Height()), 0, CopyFromParent, InputOutput, CopyFromParent,
        CWOverrideRedirect | CWBackPixmap | CWBitGravity | CWEventMask, &attributes);
    // Each surface owns its image, which tries shared memory only if the server offers it.
    surface.image = std::make_unique<SurfaceImage>(display_, visual_, sharedMemory_);
    if (!popup)
        describeTopLevel(hwnd, surface, bounds);
    openInputContext(surface);
    // A new window takes the shape SetPointerShape last chose.
    if (pointer_ != None)
        XDefineCursor(display_, surface.window, pointer_);
    // Stored only after describeTopLevel, which looks up the owner among the existing surfaces.
    surfaces_[hwnd] = std::move(surface);
}

// What a window manager reads: no decorations, the position the program chose, the close
// protocol, who owns the window, and which program it belongs to.
void X11Host::describeTopLevel(HWND hwnd, const Surface& surface, const RECT& bounds) {
    const MotifHints motif;
    // Five longs in format 32, one for each MotifHints field.
    XChangeProperty(display_, surface.window, atoms_.motifWmHints, atoms_.motifWmHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&motif), 5);
    XSizeHints size{};
    // Position and size are marked as both user- and program-given, so the window manager keeps
    // the requested placement.
    size.flags = USPosition | PPosition | USSize | PSize;
    size.x = bounds.left;
    size.y = bounds.top;
    size.width = int(extent(bounds.Width()));
    size.height = int(extent(bounds.Height()));
    XSetWMNormalHints(display_, surface.window, &size);
    Atom protocols[] = {atoms_.wmDeleteWindow};
    // With WM_DELETE_WINDOW listed, closing from the window manager sends a ClientMessage, which
    // onClientMessage turns into Close.
    XSetWMProtocols(display_, surface.window, protocols, 1);
    XClassHint name{const_cast<char*>("fundara"), const_cast<char*>("Fundara")};
    XSetClassHint(display_, surface.window, &name);
    const long pid = long(getpid());
    XChangeProperty(display_, surface.window, atoms_.netWmPid, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    // Set only when the owner already has a surface; a window without an owner gets no transient
    // hint.
    if (const Surface* owner = find(GetWindow(hwnd, GW_OWNER)))
        XSetTransientForHint(display_, surface.window, owner->window);
}

void X11Host::openInputContext(Surface& surface) {
    if (!inputMethod_)
        return;
    // No preedit or status area is drawn; the input method only commits text.
    surface.inputContext = XCreateIC(inputMethod_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing,
                                     XNClientWindow, surface.window, XNFocusWindow, surface.window, nullptr);
    long filtered = 0;
    // XGetICValues returns null on success; the events the input method needs are then added to
    // the window's selection.
    if (surface.inputContext && !XGetICValues(surface.inputContext, XNFilterEvents, &filtered, nullptr))
        XSelectInput(display_, surface.window, surfaceEvents | filtered);
}

void X11Host::DestroySurface(HWND hwnd) {
    Surface* surface = find(hwnd);
    if (!surface)
        return;
    if (surface->inputContext)
        XDestroyIC(surface->inputContext);
    XDestroyWindow(display_, surface->window);
    // A pending focus for this handle is dropped too, so a later surface with the same handle is
    // not focused by it.
    surfaces_.erase(hwnd);
    if (focusWhenMapped_ == hwnd)
        focusWhenMapped_ = nullptr;
    XFlush(display_);
}

void X11Host::MoveSurface(HWND hwnd, const RECT& bounds) {
    if (Surface* surface = find(hwnd))
        XMoveResizeWindow(display_, surface->window, bounds.left, bounds.top, extent(bounds.Width()),
                          extent(bounds.Height()));
}

void X11Host::ShowSurface(HWND hwnd, bool visible) {
    Surface* surface = find(hwnd);
    if (!surface)
        return;
    // XMapRaised also brings the window to the top of the stack.
    if (visible)
        XMapRaised(display_, surface->window);
    else
        XUnmapWindow(display_, surface->window);
    XFlush(display_);
}

// Without a window manager nobody can show an icon to restore from, so a minimised window simply
// leaves the screen until the program restores it. Both requests are harmless when the window
// manager already did what they ask.
void X11Host::MinimizeSurface(HWND hwnd, bool minimized) {
    Surface* surface = find(hwnd);
    if (!surface)
        return;
    // Restoring maps the window again, whether it was iconified or unmapped.
    if (!minimized)
        XMapRaised(display_, surface->window);
    else if (windowManagerRunning())
        XIconifyWindow(display_, surface->window, screen_);
    else
        XUnmapWindow(display_, surface->window);
    XFlush(display_);
}

bool X11Host::windowManagerRunning() const {
    // A window value in _NET_SUPPORTING_WM_CHECK on the root means a compliant window manager is
    // running.
    return !rootCardinals(atoms_.netSupportingWmCheck, XA_WINDOW, 1).empty();
}

// Without a window manager nothing on the screen is reserved, so the whole screen is the work area.
RECT X11Host::WorkArea() const {
    const std::vector<long> area = rootCardinals(atoms_.netWorkArea, XA_CARDINAL, 4);
    if (area.size() < 4)
        return {0, 0, DisplayWidth(display_, screen_), DisplayHeight(display_, screen_)};
    // _NET_WORKAREA gives x, y, width and height, which are turned into edges: 0, 30, 1920, 1050
    // gives right 1920 and bottom 1080.
    return {LONG(area[0]), LONG(area[1]), LONG(area[0] + area[2]), LONG(area[1] + area[3])};
}

// A property of the root window that a window manager publishes, as longs (format 32).
std::vector<long> X11Host::rootCardinals(Atom property, Atom type, long count) const {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display_, RootWindow(display_, screen_), property, 0, count, False, type, &actualType,
                       &format, &items, &after, &data);
    std::vector<long> values;
    // Xlib hands format-32 data back as longs, whatever the size of long.
    if (data && format == 32)
        values.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + items);
    if (data)
        XFree(data);
    return values;
}

void X11Host::RestackSurface(HWND hwnd, HWND above) {
    Surface* surface = find(hwnd);
    const Surface* sibling = find(above);
    if (!surface)
        return;
    // Without a surface for `above`, the window goes to the top; otherwise it is placed directly
    // below that surface's window.
    if (!sibling) {
        XRaiseWindow(display_, surface->window);
        return;
    }
    XWindowChanges changes{};
    changes.sibling = sibling->window;
    changes.stack_mode = Below;
    XConfigureWindow(display_, surface->window, CWSibling | CWStackMode, &changes);
}

void X11Host::PresentSurface(HWND hwnd, const Bitmap& pixels) {
    if (Surface* surface = find(hwnd)) {
        surface->image->Present(surface->window, gc_, pixels);
        XFlush(display_);
    }
}

// One rectangle per span of the banded region, which is the form XShape keeps itself.
void X11Host::SetSurfaceOutline(HWND hwnd, const Region* outline) {
    Surface* surface = find(hwnd);
    if (!surface)
        return;
    if (!outline) {
        // A null outline removes the shape, and the window is a full rectangle again.
        XShapeCombineMask(display_, surface->window, ShapeBounding, 0, 0, None, ShapeSet);
        return;
    }
    std::vector<XRectangle> rectangles;
    for (const RECT& r : outline->Rects())
        rectangles.push_back({static_cast<short>(r.left), static_cast<short>(r.top),
                              static_cast<unsigned short>(r.Width()),
                              static_cast<unsigned short>(r.Height())});
    XShapeCombineRectangles(display_, surface->window, ShapeBounding, 0, 0, rectangles.data(),
                            int(rectangles.size()), ShapeSet, YXBanded);
    XFlush(display_);
}

void X11Host::SetSurfaceTitle(HWND hwnd, const std::string& title) {
    Surface* surface = find(hwnd);
    if (!surface)
        return;
    // The UTF-8 title goes to _NET_WM_NAME. XStoreName also sets WM_NAME for window managers that
    // read only that property.
    XChangeProperty(display_, surface->window, atoms_.netWmName, atoms_.utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), int(title.size()));
    XStoreName(display_, surface->window, title.c_str());
    XFlush(display_);
}

// _NET_WM_ICON holds each size as width, height and then ARGB pixels, one per long: our pixels
// with their X byte as the opacity.
void X11Host::SetSurfaceIcon(HWND hwnd, const std::vector<Bitmap>& sizes) {
    Surface* surface = find(hwnd);
    if (!surface)
        return;
    std::vector<long> data;
    for (const Bitmap& icon : sizes) {
        // A 16x16 icon adds 2 + 256 longs.
        data.insert(data.end(), {long(icon.Width()), long(icon.Height())});
        for (int y = 0; y < icon.Height(); ++y)
            data.insert(data.end(), icon.Row(y), icon.Row(y) + icon.Width());
    }
    XChangeProperty(display_, surface->window, atoms_.netWmIcon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()), int(data.size()));
    XFlush(display_);
}

// Without a window manager keys follow the pointer, so the active window takes the input focus
// itself; a window not yet on the screen takes it as soon as it gets there.
void X11Host::ActivateSurface(HWND hwnd) {
    Surface* surface = find(hwnd);
    if (!surface)
        return;
    // XSetInputFocus fails on an unmapped window, so focus waits for onMap.
    if (surface->mapped)
        focus(*surface);
    else
        focusWhenMapped_ = hwnd;
}

void X11Host::SetPointerShape(int shape) {
    // Cursors come from the shared cache, so each shape is made once however often it is chosen.
    pointer_ = pointers_.For(shape);
    for (const auto& [hwnd, surface] : surfaces_)
        XDefineCursor(display_, surface.window, pointer_);
    XFlush(display_);
}

void X11Host::focus(const Surface& surface) {
    // With RevertToParent, focus goes to the window's parent, the root, when this window
    // disappears.
    XSetInputFocus(display_, surface.window, RevertToParent, CurrentTime);
    XFlush(display_);
}

void X11Host::SetClipboardText(const std::optional<std::string>& text) {
    // The clipboard is given the time of the newest event instead of a current-time stamp.
    clipboard_.Set(text, lastTime_);
}

std::optional<std::string> X11Host::ClipboardText() {
    return clipboard_.Get(lastTime_);
}

} // namespace x11

std::unique_ptr<Host> OpenDisplayHost() {
    // An unset or empty DISPLAY fails with an explanation before any connection is tried.
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        throw Exception(
            "Fundara shows its windows on an X11 display, and DISPLAY is not set. Start it from a "
            "graphical session, or set DISPLAY to the display to use.");
    Display* display = XOpenDisplay(name);
    if (!display)
        throw Exception(std::string("Fundara cannot open the X11 display \"") + name + "\".");
    const int screen = DefaultScreen(display);
    if (!x11::hasTrueColor(DefaultVisual(display, screen), DefaultDepth(display, screen))) {
        // Closed here because no host owns the connection yet.
        XCloseDisplay(display);
        throw Exception(std::string("The X11 display \"") + name +
                        "\" has no 24-bit true-colour visual, which "
                        "Fundara needs.");
    }
    // From here the host owns the connection and closes it when destroyed.
    return std::make_unique<x11::X11Host>(display);
}

} // namespace fundara::platform
