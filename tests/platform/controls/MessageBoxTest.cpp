/*
 * Tests the platform's message box against the classic behaviour by running its real modal loop.
 * Show queues steps with the host that run each time that loop goes idle: the first records the
 * active window as `box`, the caller's steps inject keys or clicks or read the box's controls, and
 * a last step closes a box still open. MessageBox, owned by the form, returns the answer once a
 * step ends the box. The tests then check that answer, that the box is gone and its owner is
 * enabled again, or values the steps recorded while the box was up.
 */
#include "tests/platform/controls/ControlDesktop.h"

#include <functional>

namespace fundara::platform::testing {
namespace {

// Long enough to need more than one line at the widths the wrapping test allows; the test compares
// the shown text with it verbatim.
constexpr const char* longMessage =
    "The design resistance could not be computed because the effective width of the footing is zero or "
    "negative; check the eccentricity of the load.";

class MessageBoxes : public ControlDesktop {
protected:
    // Shows a box owned by the form; each step runs when its loop waits. A last step closes a box
    // the steps left open, so that a fault cannot keep the loop waiting.
    int Show(const char* text, UINT type, std::vector<std::function<void()>> steps) {
        // Runs only once the box is up and its loop waits, so the active window is then taken to
        // be the box; Middle and every step read `box`.
        host.WhenIdle([this] { box = GetActiveWindow(); });
        for (auto& step : steps)
            host.WhenIdle(std::move(step));
        // `run` keeps this call's number. A closer still queued from an earlier Show sees a larger
        // `runs` and does nothing, so it cannot end a newer box: the first Show makes runs 1, the
        // second makes it 2, and the old closer holding 1 is skipped.
        host.WhenIdle([this, run = ++runs] {
            if (run == runs && IsWindow(box))
                EndDialog(box, -1);
        });
        // Blocks in the box's own loop until a step or the closer ends it; the closer's
        // EndDialog(box, -1) makes the result -1, which no expected answer equals.
        return MessageBox(form, text, "Fundara", type);
    }
    // Screen point at the centre of control `id` in the box, for host.Click: a client rect of 75
    // by 23 gives (37, 11), which OnClient turns into screen coordinates.
    POINT Middle(int id) {
        RECT r;
        GetClientRect(GetDlgItem(box, id), &r);
        return OnClient(GetDlgItem(box, id), r.right / 2, r.bottom / 2);
    }

    HWND box = nullptr;
    int runs = 0;
};

// One case: a trace label, the MessageBox type flags, the input run as the only step, and the
// return value expected.
struct Answering {
    const char* what;
    UINT type;
    std::function<void()> input;
    int answer;
};

TEST_F(MessageBoxes, KeysAndClicksAnswerAsClassicBoxesDo) {
    const std::vector<Answering> cases{
        {"Enter presses OK", MB_OK, [this] { host.TypeKey(VK_RETURN); }, IDOK},
        {"a click on OK", MB_OK | MB_ICONERROR, [this] { host.Click(Middle(IDOK)); }, IDOK},
        {"Space on the focused OK", MB_OK, [this] { host.TypeKey(VK_SPACE); }, IDOK},
        {"Escape in a box with OK alone is OK", MB_OK, [this] { host.TypeKey(VK_ESCAPE); }, IDOK},
        {"Alt+F4 in a box with OK alone is OK", MB_OK, [this] { Chord(VK_MENU, VK_F4); }, IDOK},
        {"Escape cancels", MB_OKCANCEL, [this] { host.TypeKey(VK_ESCAPE); }, IDCANCEL},
        {"a click on Cancel", MB_OKCANCEL, [this] { host.Click(Middle(IDCANCEL)); }, IDCANCEL},
        {"Tab then Enter", MB_OKCANCEL,
         [this] {
             // Tab moves the focus from OK to Cancel, so the Enter that follows presses Cancel.
             host.TypeKey(VK_TAB);
             host.TypeKey(VK_RETURN);
         },
         IDCANCEL},
        {"Yes/No ignores Escape, then N answers No", MB_YESNO | MB_ICONQUESTION,
         [this] {
             host.TypeKey(VK_ESCAPE);
             host.TypeKey('N');
         },
         IDNO},
        {"the second button as default", MB_YESNO | MB_DEFBUTTON2, [this] { host.TypeKey(VK_RETURN); }, IDNO},
        {"Yes/No/Cancel cancels", MB_YESNOCANCEL, [this] { host.TypeKey(VK_ESCAPE); }, IDCANCEL},
        {"Retry", MB_RETRYCANCEL | MB_ICONWARNING, [this] { host.TypeKey(VK_RETURN); }, IDRETRY},
    };
    for (const Answering& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs its own modal loop; input that leaves the box open is ended by the closer
        // with -1, so only that case fails.
        EXPECT_EQ(Show("Floating point division by zero.", c.type, {c.input}), c.answer);
        EXPECT_FALSE(IsWindow(box));
        // The owner is disabled while the box is up (checked in the next test) and must be enabled
        // again once it returns.
        EXPECT_TRUE(IsWindowEnabled(form));
    }
}

TEST_F(MessageBoxes, TheBoxIsADialogWindowTheCreationHookSees) {
    std::vector<std::string> created, activated;
    const auto className = [](HWND hwnd) {
        char name[64] = {};
        GetClassName(hwnd, name, sizeof name);
        return std::string(name);
    };
    // Records the class name of each window created or activated while the hook is set, which
    // takes in the box and its controls.
    HHOOK hook = SetWindowsHookEx(
        WH_CBT,
        [&](int code, WPARAM wParam, LPARAM lParam) {
            if (code == HCBT_CREATEWND)
                created.push_back(className(HWND(wParam)));
            if (code == HCBT_ACTIVATE)
                activated.push_back(className(HWND(wParam)));
            // Passes each event on, so that other hooks still see it.
            return CallNextHookEx(nullptr, code, wParam, lParam);
        },
        nullptr, 0);
    BOOL ownerEnabled = TRUE;
    // The owner's state is read from inside the step, while the box is modal.
    Show("Wrong password!", MB_OK | MB_ICONERROR, {[&] {
             ownerEnabled = IsWindowEnabled(form);
             host.TypeKey(VK_RETURN);
         }});
    // Removed before the checks, because the hook's lambda holds references to locals of this
    // test.
    UnhookWindowsHookEx(hook);
    ASSERT_FALSE(created.empty());
    // The box itself is created first, in the dialog class.
    EXPECT_EQ(created.front(), "#32770");
    // MB_OK gives one button; MB_ICONERROR adds an icon static to the text static.
    EXPECT_EQ(std::count(created.begin(), created.end(), "BUTTON"), 1);
    EXPECT_EQ(std::count(created.begin(), created.end(), "STATIC"), 2);
    EXPECT_NE(std::find(activated.begin(), activated.end(), "#32770"), activated.end());
    EXPECT_FALSE(ownerEnabled);
}

TEST_F(MessageBoxes, LongTextWrapsIntoASTATICSizedToIt) {
    RECT textRect{}, buttonRect{}, boxRect{}, formRect{};
    std::string shown, caption;
    // Everything is read inside the step, because the box and its controls are destroyed once
    // MessageBox returns.
    Show(longMessage, MB_OK | MB_ICONERROR, {[&] {
             HWND text = GetDlgItem(box, IDC_MESSAGETEXT);
             shown = TextOf(text);
             caption = TextOf(box);
             GetWindowRect(text, &textRect);
             GetWindowRect(GetDlgItem(box, IDOK), &buttonRect);
             GetWindowRect(box, &boxRect);
             GetWindowRect(form, &formRect);
             host.TypeKey(VK_RETURN);
         }});
    EXPECT_EQ(shown, longMessage);
    EXPECT_EQ(caption, "Fundara");
    // Bounding the width both ways makes the text wrap instead of stretching into one wide line.
    EXPECT_LE(textRect.Width(), 360);
    EXPECT_GT(textRect.Width(), 200);
    EXPECT_GE(textRect.Height(), 2 * 13) << "two lines at least";
    // The button must sit below the last line of text.
    EXPECT_GE(buttonRect.top, textRect.bottom);
    // Comparing sums of opposite edges (twice each centre) avoids halving; the tolerance of 1
    // allows for odd sizes. A form at 0..300 sums to 300 and a box at 51..250 to 301, which
    // passes.
    EXPECT_LE(std::abs((boxRect.left + boxRect.right) - (formRect.left + formRect.right)), 1);
    EXPECT_LE(std::abs((boxRect.top + boxRect.bottom) - (formRect.top + formRect.bottom)), 1);
}

TEST_F(MessageBoxes, TheIconsAreDrawnInTheirColours) {
    struct Colours {
        UINT icon;
        POINT probe;
        COLORREF colour;
    };
    for (const Colours& c :
         {Colours{MB_ICONERROR, {16, 4}, 0x000000D0}, Colours{MB_ICONERROR, {16, 16}, 0x00FFFFFF},
          Colours{MB_ICONINFORMATION, {6, 16}, 0x00C06010}, Colours{MB_ICONWARNING, {16, 24}, 0x00000000},
          Colours{MB_ICONWARNING, {8, 26}, 0x0000D8F8}}) {
        // Starts at a value no probe expects, so a step that never ran fails the check instead of
        // matching.
        COLORREF seen = 0x12345678;
        Show("x", MB_OK | c.icon, {[&] {
                 // Delivers pending paint so the icon is drawn before its pixel is read from the
                 // screen.
                 Pump();
                 // The probe point is in the icon control's client coordinates.
                 seen = PixelOnScreen(OnClient(GetDlgItem(box, IDC_MESSAGEICON), c.probe.x, c.probe.y));
                 host.TypeKey(VK_RETURN);
             }});
        EXPECT_EQ(seen, c.colour) << c.icon << " at " << c.probe.x << "," << c.probe.y;
    }
}

} // namespace
} // namespace fundara::platform::testing
