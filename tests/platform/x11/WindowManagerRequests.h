#pragma once

// The part of a window manager the tests play themselves, since Xvfb runs without one: asking a
// window to close through WM_DELETE_WINDOW, and recording it as minimised or normal in WM_STATE,
// as a manager does when the user minimises or restores it from a task bar. Mapping and unmapping
// the window is left to the program's host, since no manager runs to do it. A manager also
// publishes the part of the screen its panels leave free (_NET_WORKAREA).

#include <optional>
#include <string>

namespace fundara::testing {

enum class WindowState { Normal, Iconic };

void RequestClose(const std::string& display, const std::string& windowId);
void RecordWindowState(const std::string& display, const std::string& windowId, WindowState state);

struct WorkArea {
    long x, y, width, height;
};
// nullopt removes it again, as when no manager runs.
void PublishWorkArea(const std::string& display, const std::optional<WorkArea>& area);

} // namespace fundara::testing
