// A small program for the end-to-end tests, not part of the product: it opens one window through
// the platform on the display (or on the headless host, to take the snapshot the display's pixels
// are compared with) and reports on standard output what reached it, one line per event:
//   presented MS       the first frame went to the display MS milliseconds after start
//   key VK SCAN EXT    a WM_KEYDOWN, in hexadecimal, EXT 1 for an extended key
//   typed TEXT         the WM_CHAR text since the last Enter, when Enter comes
//   pasted TEXT        Ctrl+V read this text from the clipboard
//   copied             Ctrl+C put the --copy text on the clipboard
//   lbutton X Y        a left click at client point (X, Y); "popup lbutton X Y" on the popup,
//                      which closes it
//   wheel DELTA        the wheel turned
//   popup              a right click opened a popup window under the mouse
//   app 1, app 0       the program became active or inactive (WM_ACTIVATEAPP)
//   minimized          the window was minimised (WM_SIZE with SIZE_MINIMIZED)
//   restored           the window came back from being minimised
//   edit TEXT          with --edit: the EDIT control's text (WM_GETTEXT) after it changed
//   message box ID     with --message-box: MessageBox returned ID
//   menu shown         with --menu: the popup menu is about to show (WM_INITMENUPOPUP)
//   menu ID            with --menu: the popup menu a right click opened returned command ID
// F2 minimises the window, F4 maximises it and Escape closes it.
// Its top 20 rows are a caption that moves the window.

#include "platform/Exception.h"
#include "platform/Windowing.h"
#include "platform/controls/Controls.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Icon.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/x11/DisplayHost.h"
#include "platform/paint/PaintTarget.h"
#include "platform/text/TextEncoding.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

using namespace fundara::platform;

namespace {

struct Options {
    std::string title = "Fundara probe";
    POINT at{120, 90};
    SIZE size{240, 160};
    bool cutCorners = false;
    std::string copyText;
    std::string snapshot;            // a file: run on the headless host and write the window's pixels as RGB
    std::optional<std::string> edit; // the starting text of an EDIT control below the caption
    std::optional<std::string> messageBox; // the text of a message box shown after the first frame
    bool menu = false;                     // a right click opens a popup menu, not the probe popup
};

const auto started = std::chrono::steady_clock::now();
Options options;
std::u32string typed;

void report(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

Options parse(int argc, char** argv) {
    Options parsed;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--title")
            parsed.title = value;
        else if (name == "--at")
            std::sscanf(value.c_str(), "%d,%d", &parsed.at.x, &parsed.at.y);
        else if (name == "--size")
            std::sscanf(value.c_str(), "%d,%d", &parsed.size.cx, &parsed.size.cy);
        else if (name == "--corners")
            parsed.cutCorners = value == "cut";
        else if (name == "--copy")
            parsed.copyText = value;
        else if (name == "--snapshot")
            parsed.snapshot = value;
        else if (name == "--edit")
            parsed.edit = value;
        else if (name == "--message-box")
            parsed.messageBox = value;
        else if (name == "--menu")
            parsed.menu = value == "yes";
    }
    return parsed;
}

// A pattern in which neighbouring pixels differ, so that any shift or lost row shows.
Pixel patternAt(LONG x, LONG y) {
    return PixelFromColor(RGB(uint8_t(40 + x * 7), uint8_t(60 + y * 5), uint8_t(90 + (x + y) * 3)));
}

// An icon of the pattern whose left column lets the screen through.
HICON iconOf(int size) {
    Bitmap color(size, size), mask(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            color.Set(x, y, patternAt(x, y));
            mask.Set(x, y, x == 0 ? 0xFFFFFF : 0);
        }
    ICONINFO info;
    info.hbmColor = CreateBitmapFromPixels(color);
    info.hbmMask = CreateBitmapFromPixels(mask);
    return CreateIconIndirect(&info);
}

void paint(HWND hwnd) {
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    const PaintTarget target = CurrentPaintTarget(hwnd);
    for (const RECT& r : target.clip.Rects())
        for (LONG y = r.top; y < r.bottom; ++y)
            for (LONG x = r.left; x < r.right; ++x)
                target.surface->Set(x, y, patternAt(x - target.origin.x, y - target.origin.y));
    EndPaint(hwnd, &ps);
}

void paste(HWND hwnd) {
    if (!OpenClipboard(hwnd))
        return;
    const HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    const auto* text = static_cast<const char16_t*>(GlobalLock(memory));
    report("pasted " + (text ? EncodeUtf8(DecodeUtf16(text)) : std::string()));
    GlobalUnlock(memory);
    CloseClipboard();
}

void copy(HWND hwnd) {
    if (!OpenClipboard(hwnd))
        return;
    EmptyClipboard();
    const HANDLE memory = GlobalAlloc(GMEM_MOVEABLE, options.copyText.size() + 1);
    std::memcpy(GlobalLock(memory), options.copyText.c_str(), options.copyText.size() + 1);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
    report("copied");
}

void onKeyDown(HWND hwnd, WPARAM key, LPARAM data) {
    char line[64];
    std::snprintf(line, sizeof line, "key %02x %02x %d", unsigned(key), unsigned((data >> 16) & 0xFF),
                  int((data >> 24) & 1));
    report(line);
    const bool control = GetKeyState(int(VK_CONTROL)) < 0;
    if (control && key == 'V')
        paste(hwnd);
    if (control && key == 'C')
        copy(hwnd);
    if (key == VK_ESCAPE)
        DestroyWindow(hwnd);
    if (key == VK_F2 || key == VK_F4)
        ShowWindow(hwnd, key == VK_F2 ? SW_MINIMIZE : SW_MAXIMIZE);
}

void report(const char* what, LPARAM point) {
    report(std::string(what) + " " + std::to_string(GET_X_LPARAM(point)) + " " +
           std::to_string(GET_Y_LPARAM(point)));
}

constexpr LONG captionHeight = 20;

LRESULT hitTest(HWND hwnd, LPARAM screen) {
    POINT point{GET_X_LPARAM(screen), GET_Y_LPARAM(screen)};
    ScreenToClient(hwnd, &point);
    return point.y < captionHeight ? HTCAPTION : HTCLIENT;
}

// A click on the popup closes it, as choosing from a menu does.
LRESULT popupProbe(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_LBUTTONDOWN)
        return DefWindowProc(hwnd, message, wParam, lParam);
    report("popup lbutton", lParam);
    DestroyWindow(hwnd);
    return 0;
}

// A popup as menus and hints are: a captionless tool window owned by the window it belongs to.
void openPopup(HWND owner) {
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = MakeWindowProc(popupProbe);
    windowClass.lpszClassName = "FundaraProbePopup";
    RegisterClass(windowClass);
    POINT at;
    GetCursorPos(&at);
    CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "FundaraProbePopup", "Probe popup",
                   WS_POPUP | WS_VISIBLE, at.x, at.y, 100, 60, owner, nullptr, nullptr, nullptr);
    report("popup");
}

void onSize(WPARAM kind) {
    static bool minimized = false;
    if (kind == SIZE_MINIMIZED || minimized)
        report(kind == SIZE_MINIMIZED ? "minimized" : "restored");
    minimized = kind == SIZE_MINIMIZED;
}

void onChar(WPARAM character) {
    if (GetKeyState(int(VK_CONTROL)) < 0)
        return;
    if (character != '\r') {
        typed.push_back(char32_t(character));
        return;
    }
    report("typed " + EncodeUtf8(typed));
    typed.clear();
}

// Timers come after painting and presenting in the queue, so a zero timer set at the first paint
// fires once the first frame is on the display.
void onFirstFrame(HWND hwnd) {
    KillTimer(hwnd, 1);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
    char line[32];
    std::snprintf(line, sizeof line, "presented %.1f", elapsed.count());
    report(line);
    if (options.messageBox)
        report("message box " +
               std::to_string(MessageBox(hwnd, options.messageBox->c_str(), "Probe message", MB_OKCANCEL)));
}

constexpr int editId = 10;

// An EDIT below the caption with its text selected, so that Ctrl+C copies all of it.
void openEdit(HWND parent) {
    const HWND edit =
        CreateWindowEx(0, "EDIT", options.edit->c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                       10, captionHeight + 10, options.size.cx - 20, 24, parent,
                       reinterpret_cast<HMENU>(editId), nullptr, nullptr);
    SendMessage(edit, EM_SETSEL, 0, -1);
}

void onCommand(HWND hwnd, WPARAM wParam) {
    if (LOWORD(wParam) != editId || HIWORD(wParam) != EN_CHANGE)
        return;
    char text[256];
    GetDlgItemText(hwnd, editId, text, sizeof text);
    report(std::string("edit ") + text);
}

// Three commands, so that the one answered shows which item the keys chose.
void trackMenu(HWND owner) {
    const HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 101, "First");
    AppendMenu(menu, MF_STRING, 102, "Second");
    AppendMenu(menu, MF_STRING, 103, "Third");
    POINT at;
    GetCursorPos(&at);
    const BOOL chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr);
    DestroyMenu(menu);
    report("menu " + std::to_string(chosen));
}

void onRightButtonUp(HWND hwnd) {
    if (options.menu)
        trackMenu(hwnd);
    else
        openPopup(hwnd);
}

LRESULT probe(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        SetTimer(hwnd, 1, 0, nullptr);
        if (options.edit)
            openEdit(hwnd);
        return 0;
    case WM_COMMAND:
        onCommand(hwnd, wParam);
        return 0;
    case WM_INITMENUPOPUP:
        report("menu shown");
        return 0;
    case WM_SETFOCUS: // the keys go on to the EDIT when there is one
        if (options.edit)
            SetFocus(GetDlgItem(hwnd, editId));
        return 0;
    case WM_PAINT:
        paint(hwnd);
        return 0;
    case WM_KEYDOWN:
        onKeyDown(hwnd, wParam, lParam);
        return 0;
    case WM_CHAR:
        onChar(wParam);
        return 0;
    case WM_NCHITTEST:
        return hitTest(hwnd, lParam);
    case WM_LBUTTONDOWN:
        report("lbutton", lParam);
        return 0;
    case WM_RBUTTONUP:
        onRightButtonUp(hwnd);
        return 0;
    case WM_ACTIVATEAPP:
        report("app " + std::to_string(wParam));
        return 0;
    case WM_SIZE:
        onSize(wParam);
        return 0;
    case WM_MOUSEWHEEL:
        report("wheel " + std::to_string(GET_WHEEL_DELTA_WPARAM(wParam)));
        return 0;
    case WM_TIMER:
        onFirstFrame(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

HWND openWindow() {
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = MakeWindowProc(probe);
    windowClass.hIcon = iconOf(32);
    windowClass.lpszClassName = "FundaraProbe";
    RegisterClass(windowClass);
    const HWND hwnd =
        CreateWindowEx(0, "FundaraProbe", options.title.c_str(), WS_POPUP, options.at.x, options.at.y,
                       options.size.cx, options.size.cy, nullptr, nullptr, nullptr, nullptr);
    if (options.cutCorners) {
        const HRGN outline = CreateRectRgn(0, 0, options.size.cx, options.size.cy);
        for (POINT corner : {POINT{0, 0}, POINT{options.size.cx - 8, 0}, POINT{0, options.size.cy - 8},
                             POINT{options.size.cx - 8, options.size.cy - 8}}) {
            const HRGN square = CreateRectRgn(corner.x, corner.y, corner.x + 8, corner.y + 8);
            CombineRgn(outline, outline, square, RGN_DIFF);
            DeleteObject(square);
        }
        SetWindowRgn(hwnd, outline, TRUE);
    }
    SendMessage(hwnd, WM_SETICON, ICON_SMALL, LPARAM(iconOf(16)));
    ShowWindow(hwnd, SW_SHOW);
    return hwnd;
}

int runOnDisplay() {
    std::unique_ptr<Host> host = OpenDisplayHost();
    InstallHost(host.get());
    openWindow();
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    InstallHost(nullptr);
    return int(msg.wParam);
}

int takeSnapshot() {
    HeadlessHost host;
    InstallHost(&host);
    const HWND hwnd = openWindow();
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
    const Bitmap pixels = host.ComposeWindow(hwnd);
    std::ofstream out(options.snapshot, std::ios::binary);
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x) {
            const COLORREF c = pixels.ColorAt(x, y);
            out << char(GetRValue(c)) << char(GetGValue(c)) << char(GetBValue(c));
        }
    InstallHost(nullptr);
    return out ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    options = parse(argc, argv);
    try {
        return options.snapshot.empty() ? runOnDisplay() : takeSnapshot();
    } catch (const Exception& error) {
        std::fprintf(stderr, "%s\n", error.Message().c_str());
        return 2;
    }
}
