/*
 * Drives the platform with window-manager events from a scripted host and checks both what the
 * windows receive and what the platform reports back to the host. WindowManagedHost serves its own
 * queued events before the headless host's, in the order they were sent, and records the titles,
 * activations and icons pushed to it. The fixture installs that host, creates two top-level
 * windows, leaving the second active, and clears the log, so each test sees only the messages its
 * own events cause.
 */
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Icon.h"
#include "tests/platform/window/Desktop.h"

#include <deque>

namespace fundara::platform::testing {
namespace {

using E = Expected;

// The headless host, with window-management events the display's window manager would send and a
// record of what the platform told the host about titles and activation.
class WindowManagedHost : public HeadlessHost {
public:
    // Queued events are only delivered when the test next pumps messages.
    void Send(HostEvent::Kind kind, HWND hwnd) {
        HostEvent event;
        event.kind = kind;
        event.window = hwnd;
        events.push_back(event);
    }
    std::optional<HostEvent> NextEvent() override {
        if (events.empty())
            return HeadlessHost::NextEvent();
        const HostEvent event = events.front();
        events.pop_front();
        return event;
    }
    void SetSurfaceTitle(HWND hwnd, const std::string& title) override { titles.emplace_back(hwnd, title); }
    void ActivateSurface(HWND hwnd) override { activated.push_back(hwnd); }
    // Each call replaces the stored list, so it holds only the most recent set of icon sizes.
    void SetSurfaceIcon(HWND, const std::vector<Bitmap>& sizes) override { icons = sizes; }

    std::deque<HostEvent> events;
    std::vector<std::pair<HWND, std::string>> titles;
    std::vector<HWND> activated;
    std::vector<Bitmap> icons;
};

class SurfaceEvents : public Desktop {
protected:
    SurfaceEvents() {
        InstallHost(&managed);
        RegisterLogged("Top", log);
        first = CreateTopLevel("Top", {10, 10, 300, 200});
        second = CreateTopLevel("Top", {50, 50, 350, 250});
        Pump();
        log.Clear();
    }
    WindowManagedHost managed;
    MessageLog log;
    HWND first = nullptr;
    HWND second = nullptr;
};

TEST_F(SurfaceEvents, TheDisplaysCloseRequestArrivesAsTheCloseCommand) {
    managed.Send(HostEvent::Kind::Close, second);
    Pump();
    ASSERT_GE(log.Entries().size(), 2u);
    // The close request arrives as a posted system command, which is followed by a sent WM_CLOSE,
    // and the window ends up destroyed.
    EXPECT_TRUE(E::Posted(WM_SYSCOMMAND).W(SC_CLOSE).On(second).Matches(log.Entries()[0]));
    EXPECT_TRUE(E::Sent(WM_CLOSE).On(second).Matches(log.Entries()[1]));
    EXPECT_FALSE(IsWindow(second));
}

TEST_F(SurfaceEvents, FocusFromTheDisplayActivatesTheWindowAndFocusLeavingForAnotherProgramDeactivatesIt) {
    ASSERT_EQ(GetActiveWindow(), second);
    managed.Send(HostEvent::Kind::Activate, first);
    Pump();
    EXPECT_EQ(GetActiveWindow(), first);
    managed.Send(HostEvent::Kind::Deactivate, first);
    Pump();
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(log.EntriesOf(WM_ACTIVATEAPP).back().wParam, WPARAM(FALSE));
}

TEST_F(SurfaceEvents, FocusGivenToADisabledWindowGoesBackToTheActiveOne) {
    EnableWindow(first, FALSE);
    managed.activated.clear();
    managed.Send(HostEvent::Kind::Activate, first);
    Pump();
    // A disabled window cannot take activation: the second window stays active and the host is
    // told to activate it again, so the display matches.
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_EQ(managed.activated, std::vector<HWND>{second});
}

TEST_F(SurfaceEvents, FocusLeavingAWindowThatIsNoLongerActiveChangesNothing) {
    log.Clear();
    managed.Send(HostEvent::Kind::Deactivate, first);
    Pump();
    // The first window was not active, so its loss of focus is ignored and no message is sent.
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SurfaceEvents, MinimisingAndRestoringFromTheTaskBarAreTheSystemCommandsOnlyWhenTheStateDiffers) {
    // The first Restore is ignored because the window is not minimised, and the second Minimize
    // because it already is, leaving a single SC_MINIMIZE command.
    managed.Send(HostEvent::Kind::Restore, second);
    managed.Send(HostEvent::Kind::Minimize, second);
    managed.Send(HostEvent::Kind::Minimize, second);
    Pump();
    EXPECT_TRUE(IsIconic(second));
    const auto commands = log.EntriesOf(WM_SYSCOMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, SC_MINIMIZE);
    managed.Send(HostEvent::Kind::Restore, second);
    Pump();
    EXPECT_FALSE(IsIconic(second));
}

TEST_F(SurfaceEvents, ActivationAndTitlesReachTheHost) {
    managed.activated.clear();
    SetActiveWindow(first);
    SetWindowText(first, "Bearing resistance");
    // Both reach the host during the calls themselves, without a pump.
    EXPECT_EQ(managed.activated, std::vector<HWND>{first});
    ASSERT_FALSE(managed.titles.empty());
    EXPECT_EQ(managed.titles.back(), std::pair(first, std::string("Bearing resistance")));
}

// Builds a 2 x 1 icon; only the mask's left pixel is set, and white in an icon mask marks that
// pixel as transparent.
HICON twoPixelIcon(Pixel left, Pixel right, bool leftClear) {
    Bitmap color(2, 1), mask(2, 1);
    color.Set(0, 0, left);
    color.Set(1, 0, right);
    mask.Set(0, 0, leftClear ? 0xFFFFFF : 0);
    ICONINFO info;
    info.hbmColor = CreateBitmapFromPixels(color);
    info.hbmMask = CreateBitmapFromPixels(mask);
    return CreateIconIndirect(&info);
}

TEST_F(SurfaceEvents, IconsReachTheHostWithTheirMaskAsOpacity) {
    const HICON big = twoPixelIcon(0x112233, 0x445566, true);
    EXPECT_EQ(SendMessage(first, WM_SETICON, ICON_BIG, LPARAM(big)), 0);
    ASSERT_EQ(managed.icons.size(), 1u);
    // The transparent pixel arrives as all zeros, and the opaque one gains a full alpha byte in
    // front of its colour.
    EXPECT_EQ(managed.icons[0].At(0, 0), 0u);
    EXPECT_EQ(managed.icons[0].At(1, 0), 0xFF445566u);
    const HICON small = twoPixelIcon(0x778899, 0, false);
    SendMessage(first, WM_SETICON, ICON_SMALL, LPARAM(small));
    ASSERT_EQ(managed.icons.size(), 2u);
    EXPECT_EQ(managed.icons[0].At(0, 0), 0xFF778899u) << "the small icon comes first";
    EXPECT_EQ(SendMessage(first, WM_GETICON, ICON_BIG, 0), LRESULT(big));
    // Setting a null big icon returns the handle it replaces.
    EXPECT_EQ(SendMessage(first, WM_SETICON, ICON_BIG, 0), LRESULT(big));
}

} // namespace
} // namespace fundara::platform::testing
