/*
 * Writes a plain-text description of every visible top-level window and what it contains.
 * DumpScreen collects the visible top-level windows in the order EnumWindows gives them, then
 * dumpWindow writes one window line for each. If the handle belongs to a framework form,
 * dumpWindow walks its control tree depth first; otherwise it lists the raw child windows. It
 * computes each window's client origin on the screen once and passes it down, so every control
 * line gives its bounds relative to that window's client area. The small helpers turn texts,
 * colours, bounds and state flags into the fields of a line.
 */
#include "app/headless/ScreenDump.h"

#include "framework/controls/TWinControl.h"
#include "framework/forms/TCustomForm.h"
#include "platform/Windowing.h"

#include <cstdio>
#include <string>
#include <vector>

namespace fundara::app {

namespace {

using namespace framework;
using namespace platform;

// Tabs and newlines become two-character escapes so a text can't break the tab-separated line;
// carriage returns are dropped, so "a\r\nb" becomes "a\nb" with a literal backslash-n.
std::string escaped(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (ch == '\t')
            out += "\\t";
        else if (ch == '\n')
            out += "\\n";
        else if (ch != '\r')
            out += ch;
    }
    return out;
}

// Only the low 24 bits are kept, so a value of 255 prints as "0x0000FF"; the buffer holds "0x",
// six digits and the terminator.
std::string colour(COLORREF value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", unsigned(value & 0xFFFFFF));
    return text;
}

std::string bounds(LONG left, LONG top, LONG width, LONG height) {
    return std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(width) + "," +
           std::to_string(height);
}

// For example, a visible, disabled control that has the focus gives "vf"; one with no flag set
// gives "-" so the column is never empty.
std::string flags(bool visible, bool enabled, bool focused) {
    std::string letters = std::string(visible ? "v" : "") + (enabled ? "e" : "") + (focused ? "f" : "");
    return letters.empty() ? "-" : letters;
}

// The buffer is one character longer than the reported length to leave room for the terminator; it
// is then cut to the count GetWindowText actually copied.
std::string windowText(HWND hwnd) {
    std::string text(size_t(GetWindowTextLength(hwnd)) + 1, '\0');
    text.resize(size_t(GetWindowText(hwnd, text.data(), int(text.size()))));
    return text;
}

// Names longer than 63 characters are truncated to fit the buffer.
std::string className(HWND hwnd) {
    char name[64];
    GetClassName(hwnd, name, sizeof name);
    return name;
}

// ClientOrigin is a screen position, so subtracting the window's origin gives client coordinates:
// a control at screen (110,230) in a window whose client area starts at (100,200) is written as
// 10,30. Only windowed controls can report focus and have children, so the recursion stops at
// graphic controls.
void dumpControl(std::ostream& out, TControl& control, POINT origin) {
    const POINT at = control.ClientOrigin();
    const auto* windowed = dynamic_cast<TWinControl*>(&control);
    out << "control\t" << (control.Name().empty() ? "-" : control.Name()) << '\t' << control.ClassName()
        << '\t' << bounds(at.x - origin.x, at.y - origin.y, control.Width(), control.Height()) << '\t'
        << escaped(control.Caption()) << '\t' << colour(ColorToRGB(control.Font()->Color())) << '\t'
        << colour(ColorToRGB(control.Color())) << '\t'
        << flags(control.Showing(), control.Enabled(), windowed && windowed->Focused()) << '\n';
    if (windowed)
        for (int i = 0; i < windowed->ControlCount(); ++i)
            dumpControl(out, *windowed->Controls(i), origin);
}

void dumpRawChildren(std::ostream& out, HWND top, POINT origin) {
    EnumChildWindows(
        top,
        [&](HWND child, LPARAM) {
            RECT rect;
            GetWindowRect(child, &rect);
            // Raw windows have no framework font or back colour, so those two columns are written
            // as "-".
            out << "control\t-\t" << className(child) << '\t'
                << bounds(rect.left - origin.x, rect.top - origin.y, rect.Width(), rect.Height()) << '\t'
                << escaped(windowText(child)) << "\t-\t-\t"
                << flags(IsWindowVisible(child) != FALSE, IsWindowEnabled(child) != FALSE,
                         GetFocus() == child)
                << '\n';
            return TRUE;
        },
        0);
}

void dumpWindow(std::ostream& out, HWND hwnd) {
    RECT rect;
    GetWindowRect(hwnd, &rect);
    POINT origin{0, 0};
    // The client point (0,0) is mapped to the screen to give the origin for every control line,
    // while the window line itself keeps the outer screen rectangle.
    ClientToScreen(hwnd, &origin);
    auto* form = dynamic_cast<TCustomForm*>(TWinControl::FindControl(hwnd));
    out << "window\t" << (form && !form->Name().empty() ? form->Name() : "-") << '\t'
        << (form ? form->ClassName() : className(hwnd)) << '\t' << escaped(windowText(hwnd)) << '\t'
        << bounds(rect.left, rect.top, rect.Width(), rect.Height()) << '\n';
    if (!form) {
        dumpRawChildren(out, hwnd, origin);
        return;
    }
    for (int i = 0; i < form->ControlCount(); ++i)
        dumpControl(out, *form->Controls(i), origin);
}

} // namespace

void DumpScreen(std::ostream& out) {
    std::vector<HWND> windows;
    EnumWindows(
        [&](HWND hwnd, LPARAM) {
            // Hidden top-level windows are skipped, together with everything inside them.
            if (IsWindowVisible(hwnd))
                windows.push_back(hwnd);
            return TRUE;
        },
        0);
    for (HWND hwnd : windows)
        dumpWindow(out, hwnd);
}

} // namespace fundara::app
