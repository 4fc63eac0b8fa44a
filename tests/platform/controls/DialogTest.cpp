/*
 * Runs the test dialog modally and drives it with keyboard and mouse input that the host replays
 * as idle steps. The tests check how the dialog ends, where focus and the default push button go,
 * and that the owner form is disabled meanwhile. Run queues the steps, then a guard step, and then
 * enters DialogBoxIndirectParam. Procedure records the dialog handle and the init parameter. On OK
 * or Cancel it also records the width text and the Drained state, and the tests read these fields
 * after Run returns.
 */
#include "tests/platform/controls/ControlDesktop.h"
#include "tests/platform/controls/TestDialog.h"

#include <functional>

namespace fundara::platform::testing {
namespace {

// A result that is neither IDOK nor IDCANCEL, so a test can tell that the guard step, not the
// input, ended the dialog.
constexpr INT_PTR abandoned = -99;

class Dialog : public ControlDesktop {
protected:
    // Runs the test dialog modally; each step runs when the dialog's loop waits for input. Should
    // the steps not end the dialog, a last step does, so that a fault cannot leave the loop waiting;
    // once the dialog has ended, that step is left over and does nothing in the next run.
    INT_PTR Run(std::vector<std::function<void()>> steps) {
        for (auto& step : steps)
            host.WhenIdle(std::move(step));
        // Each Run increments `runs`, and the guard captures the value for its own run. A guard
        // left over from an earlier run sees a different number and leaves the new dialog alone.
        host.WhenIdle([this, run = ++runs] {
            if (run == runs)
                EndDialog(dialog, abandoned);
        });
        return DialogBoxIndirectParam(
            nullptr, TestDialogTemplate(), form,
            [this](HWND d, UINT m, WPARAM w, LPARAM l) { return Procedure(d, m, w, l); }, 1234);
    }
    INT_PTR Procedure(HWND d, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_INITDIALOG) {
            dialog = d;
            initParam = lParam;
            // Returning TRUE lets the dialog manager put the initial focus on the first tab stop,
            // WidthField.
            return TRUE;
        }
        // Both buttons read the fields before EndDialog, because the controls are gone once the
        // dialog is destroyed. The button ID becomes the dialog's result.
        if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
            width = TextOf(GetDlgItem(d, WidthField));
            drained = IsDlgButtonChecked(d, Drained);
            EndDialog(d, LOWORD(wParam));
            return TRUE;
        }
        // FALSE leaves every other message to the default dialog handling, including the keyboard
        // navigation under test.
        return FALSE;
    }
    int FocusId() { return GetDlgCtrlID(GetFocus()); }
    POINT Middle(int id) {
        RECT r;
        GetClientRect(GetDlgItem(dialog, id), &r);
        // Turns the centre of the control's client rectangle into a screen point. It relies on
        // `dialog`, which is set only once WM_INITDIALOG has run, so it is called from inside
        // steps.
        return OnClient(GetDlgItem(dialog, id), r.right / 2, r.bottom / 2);
    }

    HWND dialog = nullptr;
    int runs = 0;
    LPARAM initParam = 0;
    std::string width;
    UINT drained = 0;
};

struct Ending {
    const char* what;
    std::function<void()> input;
    INT_PTR result;
};

TEST_F(Dialog, EnterEscapeClicksAndAltF4EndTheDialog) {
    const std::vector<Ending> cases{
        {"Enter in a field presses the default button",
         [this] {
             host.TypeText("2.5");
             host.TypeKey(VK_RETURN);
         },
         IDOK},
        {"Escape cancels",
         [this] {
             host.TypeText("2.5");
             host.TypeKey(VK_ESCAPE);
         },
         IDCANCEL},
        {"a click on Cancel", [this] { host.Click(Middle(IDCANCEL)); }, IDCANCEL},
        {"a click on OK", [this] { host.Click(Middle(IDOK)); }, IDOK},
        {"Enter on a focused Cancel button",
         [this] {
             // From WidthField, Shift+Tab wraps back to the last tab stop, Cancel. Enter on a
             // focused push button presses that button, not the default one.
             Chord(VK_SHIFT, VK_TAB);
             host.TypeKey(VK_RETURN);
         },
         IDCANCEL},
        {"Alt+F4 cancels", [this] { Chord(VK_MENU, VK_F4); }, IDCANCEL},
    };
    for (const Ending& c : cases) {
        // Each case runs a fresh dialog, and IsWindow confirms that the previous one was
        // destroyed.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run({c.input}), c.result);
        EXPECT_FALSE(IsWindow(dialog));
    }
}

TEST_F(Dialog, EnterTypedInAFieldCarriesItsValueToTheDefaultButton) {
    EXPECT_EQ(Run({[this] {
                  host.TypeText("1.75");
                  host.TypeKey(VK_RETURN);
              }}),
              IDOK);
    EXPECT_EQ(width, "1.75");
    EXPECT_EQ(initParam, 1234);
}

TEST_F(Dialog, TabAndShiftTabWalkTheTabStopsRoundAndSelectAFieldsText) {
    std::vector<int> forward, backward;
    // `start` and `end` begin at the opposite of the expected 0 and 3, so the test passes only if
    // EM_GETSEL writes both values.
    DWORD start = 1, end = 0;
    Run({[&] {
             SetDlgItemText(dialog, DepthField, "3.0");
             forward.push_back(FocusId());
             // The dialog has six tab stops, so six Tabs return the focus to WidthField. The next
             // step records this.
             for (int i = 0; i < 6; ++i)
                 host.TypeKey(VK_TAB);
         },
         [&] {
             forward.push_back(FocusId());
             host.TypeKey(VK_TAB);
         },
         [&] {
             // The step before tabbed into DepthField, which selects all of "3.0", giving a
             // selection from 0 to 3.
             SendDlgItemMessage(dialog, DepthField, EM_GETSEL, WPARAM(&start), LPARAM(&end));
             host.PressKey(VK_SHIFT);
             // Two Shift+Tabs go from DepthField to WidthField and then wrap to Cancel.
             host.TypeKey(VK_TAB);
             host.TypeKey(VK_TAB);
             host.ReleaseKey(VK_SHIFT);
         },
         [&] {
             backward.push_back(FocusId());
             host.TypeKey(VK_ESCAPE);
         }});
    EXPECT_EQ(forward, (std::vector<int>{WidthField, WidthField}));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 3u);
    EXPECT_EQ(backward, (std::vector<int>{IDCANCEL}));
}

TEST_F(Dialog, EachTabStopInTurn) {
    std::vector<int> visited;
    std::vector<std::function<void()>> steps;
    // Each visit is its own idle step, so focus has settled before FocusId reads it. The seventh
    // visit shows the wrap back to WidthField.
    for (int i = 0; i < 7; ++i)
        steps.push_back([&] {
            visited.push_back(FocusId());
            host.TypeKey(VK_TAB);
        });
    steps.push_back([this] { host.TypeKey(VK_ESCAPE); });
    Run(steps);
    EXPECT_EQ(visited,
              (std::vector<int>{WidthField, DepthField, Drained, FirstApproach, IDOK, IDCANCEL, WidthField}));
}

TEST_F(Dialog, ArrowKeysMoveWithinTheRadioGroupAndCheckWhereTheyLand) {
    std::vector<int> focus;
    std::vector<UINT> checks;
    Run({[this] { host.Click(Middle(FirstApproach)); },
         [&] {
             // The click checks FirstApproach. Each arrow then moves both the focus and the check,
             // first to SecondApproach and then to ThirdApproach.
             host.TypeKey(VK_DOWN);
             host.TypeKey(VK_DOWN);
         },
         [&] {
             focus.push_back(FocusId());
             for (int id : {FirstApproach, SecondApproach, ThirdApproach})
                 checks.push_back(IsDlgButtonChecked(dialog, id));
             // Down from the last radio button wraps to the first of the group.
             host.TypeKey(VK_DOWN);
         },
         [&] {
             focus.push_back(FocusId());
             host.TypeKey(VK_ESCAPE);
         }});
    EXPECT_EQ(focus, (std::vector<int>{ThirdApproach, FirstApproach}));
    EXPECT_EQ(checks, (std::vector<UINT>{BST_UNCHECKED, BST_UNCHECKED, BST_CHECKED}));
}

TEST_F(Dialog, SpaceAndAltMnemonicsPressButtonsAndLabelsLeadToTheirFields) {
    int afterLabel = 0;
    // Alt+D presses the Drained check box. The label reached by Alt+P hands the focus on to
    // DepthField, as the afterLabel check shows.
    Run({[this] { Chord(VK_MENU, 'D'); }, [&] { Chord(VK_MENU, 'P'); },
         [&] {
             afterLabel = FocusId();
             host.TypeText("9");
             // Alt+D unchecks the box and leaves the focus on it, and Space checks it again. An
             // odd number of presses ends checked, and Enter then reads it into `drained` through
             // IDOK.
             Chord(VK_MENU, 'D');
             host.TypeKey(VK_SPACE);
         },
         [this] { host.TypeKey(VK_RETURN); }});
    EXPECT_EQ(afterLabel, DepthField);
    EXPECT_EQ(drained, BST_CHECKED) << "Alt+D, Alt+D and Space: three presses";
}

TEST_F(Dialog, TheDefaultFrameFollowsAFocusedPushButtonAndReturns) {
    std::vector<LRESULT> okCodes, cancelCodes;
    // Samples the default-button bit of both buttons' dialog codes. The expected sequence is OK,
    // then Cancel while Cancel has the focus, then OK again.
    const auto record = [&] {
        okCodes.push_back(SendDlgItemMessage(dialog, IDOK, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
        cancelCodes.push_back(SendDlgItemMessage(dialog, IDCANCEL, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
    };
    Run({[&] {
             record();
             SendMessage(dialog, WM_NEXTDLGCTL, WPARAM(GetDlgItem(dialog, IDCANCEL)), TRUE);
             record();
             // Tab from Cancel wraps to WidthField, which is not a push button, so the default
             // frame goes back to OK.
             host.TypeKey(VK_TAB);
         },
         [&] {
             record();
             host.TypeKey(VK_ESCAPE);
         }});
    EXPECT_EQ(okCodes, (std::vector<LRESULT>{DLGC_DEFPUSHBUTTON, 0, DLGC_DEFPUSHBUTTON}));
    EXPECT_EQ(cancelCodes, (std::vector<LRESULT>{0, DLGC_DEFPUSHBUTTON, 0}));
}

TEST_F(Dialog, TheOwnerIsDisabledWhileTheDialogRuns) {
    BOOL ownerEnabled = TRUE;
    HWND active = nullptr;
    Run({[&] {
        // These values are read inside the modal loop, while the dialog owns activation. The
        // checks after Run show that the form is enabled and active again.
        ownerEnabled = IsWindowEnabled(form);
        active = GetActiveWindow();
        host.TypeKey(VK_ESCAPE);
    }});
    EXPECT_FALSE(ownerEnabled);
    EXPECT_EQ(active, dialog);
    EXPECT_TRUE(IsWindowEnabled(form));
    EXPECT_EQ(GetActiveWindow(), form);
}

TEST_F(Dialog, DM_SETDEFIDChangesWhatEnterPresses) {
    EXPECT_EQ(Run({[this] {
                  // DM_SETDEFID takes the new default ID in wParam, so Enter now sends IDCANCEL.
                  SendMessage(dialog, DM_SETDEFID, IDCANCEL, 0);
                  host.TypeKey(VK_RETURN);
              }}),
              IDCANCEL);
}

} // namespace
} // namespace fundara::platform::testing
