/*
 * Implements the recording and checking of message sequences. A MessageLog owns a window procedure
 * that appends each message it receives, marked sent or posted, to its entries. It then lets an
 * optional answer function reply, falling back to DefWindowProc. CompareSequence walks the
 * expected table once against the entries and, on a mismatch, builds a report listing both, with
 * MessageName and Describe making the rows readable.
 */
#include "tests/platform/window/MessageLog.h"

#include <cstdio>
#include <map>

namespace fundara::platform::testing {

namespace {

// The function-local static builds the map once, on first use.
const std::map<UINT, const char*>& names() {
    static const std::map<UINT, const char*> table{
        {WM_CREATE, "WM_CREATE"}, {WM_DESTROY, "WM_DESTROY"}, {WM_MOVE, "WM_MOVE"}, {WM_SIZE, "WM_SIZE"},
        {WM_ACTIVATE, "WM_ACTIVATE"}, {WM_SETFOCUS, "WM_SETFOCUS"}, {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_ENABLE, "WM_ENABLE"}, {WM_SETTEXT, "WM_SETTEXT"}, {WM_GETTEXT, "WM_GETTEXT"}, {WM_PAINT, "WM_PAINT"},
        {WM_CLOSE, "WM_CLOSE"}, {WM_ERASEBKGND, "WM_ERASEBKGND"}, {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
        {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"}, {WM_CANCELMODE, "WM_CANCELMODE"}, {WM_SETCURSOR, "WM_SETCURSOR"},
        {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"}, {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
        {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"}, {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
        {WM_STYLECHANGING, "WM_STYLECHANGING"}, {WM_STYLECHANGED, "WM_STYLECHANGED"}, {WM_NCCREATE, "WM_NCCREATE"},
        {WM_NCDESTROY, "WM_NCDESTROY"}, {WM_NCCALCSIZE, "WM_NCCALCSIZE"}, {WM_NCHITTEST, "WM_NCHITTEST"},
        {WM_NCPAINT, "WM_NCPAINT"}, {WM_NCACTIVATE, "WM_NCACTIVATE"}, {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"},
        {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"}, {WM_NCLBUTTONUP, "WM_NCLBUTTONUP"},
        {WM_NCLBUTTONDBLCLK, "WM_NCLBUTTONDBLCLK"}, {WM_KEYDOWN, "WM_KEYDOWN"}, {WM_KEYUP, "WM_KEYUP"},
        {WM_CHAR, "WM_CHAR"}, {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"}, {WM_SYSKEYUP, "WM_SYSKEYUP"},
        {WM_SYSCHAR, "WM_SYSCHAR"}, {WM_SYSCOMMAND, "WM_SYSCOMMAND"}, {WM_TIMER, "WM_TIMER"},
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"}, {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"}, {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"}, {WM_RBUTTONUP, "WM_RBUTTONUP"},
        {WM_MOUSEWHEEL, "WM_MOUSEWHEEL"}, {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"}, {WM_MOVING, "WM_MOVING"},
        {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"}, {WM_ENTERSIZEMOVE, "WM_ENTERSIZEMOVE"},
        {WM_EXITSIZEMOVE, "WM_EXITSIZEMOVE"}, {WM_MOUSELEAVE, "WM_MOUSELEAVE"}, {WM_NCMOUSELEAVE, "WM_NCMOUSELEAVE"},
        {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
    };
    return table;
}

std::string hex(uintptr_t value) {
    char buffer[32];
    // Printing through unsigned long long keeps one format for every pointer width.
    std::snprintf(buffer, sizeof buffer, "0x%llx", static_cast<unsigned long long>(value));
    return buffer;
}

std::string describe(const Logged& logged) {
    // The padded "sent   " lines up sent and posted rows with the output of Expected::Describe.
    return std::string(logged.sent ? "sent   " : "posted ") + MessageName(logged.message) + " w=" + hex(logged.wParam) +
           " l=" + hex(uintptr_t(logged.lParam)) + " hwnd=" + hex(reinterpret_cast<uintptr_t>(logged.hwnd));
}

std::string report(const std::vector<Logged>& actual, const std::vector<Expected>& table, const std::string& why) {
    std::string text = why + "\nexpected:\n";
    for (const Expected& row : table)
        text += "  " + row.Describe() + "\n";
    text += "received:\n";
    for (const Logged& logged : actual)
        text += "  " + describe(logged) + "\n";
    return text;
}

} // namespace

std::string MessageName(UINT message) {
    auto it = names().find(message);
    // Unknown messages print as their hex value.
    return it == names().end() ? hex(message) : it->second;
}

bool Expected::Matches(const Logged& logged) const {
    // Message and sent-or-posted must always match. wParam, lParam and window are compared only
    // when the row set them, so E::Sent(WM_CLOSE) matches any WM_CLOSE sent to any window.
    return logged.message == message_ && logged.sent == sent_ && (!wParam_ || *wParam_ == logged.wParam) &&
           (!lParam_ || *lParam_ == logged.lParam) && (!hwnd_ || *hwnd_ == logged.hwnd);
}

std::string Expected::Describe() const {
    std::string text = std::string(sent_ ? "sent   " : "posted ") + MessageName(message_);
    if (wParam_)
        text += " w=" + hex(*wParam_);
    if (lParam_)
        text += " l=" + hex(uintptr_t(*lParam_));
    if (hwnd_)
        text += " hwnd=" + hex(reinterpret_cast<uintptr_t>(*hwnd_));
    return optional_ ? text + " (optional)" : text;
}

// The procedure wraps a lambda that captures this, so it stays tied to this object's address. The
// destructor releases it, and copying is deleted.
MessageLog::MessageLog()
    : procedure_(MakeWindowProc([this](HWND h, UINT m, WPARAM w, LPARAM l) { return Receive(h, m, w, l); })) {}

MessageLog::~MessageLog() { ReleaseWindowProc(procedure_); }

std::vector<Logged> MessageLog::EntriesOf(UINT message) const {
    std::vector<Logged> found;
    for (const Logged& logged : entries_)
        if (logged.message == message)
            found.push_back(logged);
    return found;
}

LRESULT MessageLog::Receive(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Ignored messages are left out of the log but still reach the answer and the default
    // handling.
    if (!ignored_.count(message))
        entries_.push_back({hwnd, message, InSendMessage() != FALSE, wParam, lParam});
    if (answer_)
        if (auto answer = answer_(hwnd, message, wParam, lParam))
            return *answer;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

std::string CompareSequence(const std::vector<Logged>& actual, const std::vector<Expected>& table) {
    // next indexes the first unmatched entry. Each row consumes at most one entry, in order, so
    // extra or reordered entries fail.
    size_t next = 0;
    for (const Expected& row : table) {
        // A matching optional row consumes its entry greedily, and a non-matching optional row is
        // skipped. Example: the table A, B optional, C against entries A, C matches A, skips B,
        // matches C, and returns "".
        if (next < actual.size() && row.Matches(actual[next]))
            ++next;
        else if (!row.IsOptional())
            return report(actual, table, "missing or out of order: " + row.Describe());
    }
    // Entries left over after the table are reported as unexpected.
    if (next != actual.size())
        return report(actual, table, "unexpected: " + describe(actual[next]));
    return "";
}

} // namespace fundara::platform::testing
