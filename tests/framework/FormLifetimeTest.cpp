// A form's life beyond showing: modal use with its answer, closing with each action, releasing
// from its own handler, window states, staying on top, size limits and activation events.

#include "FormFixture.h"
#include "framework/SysUtils.h"
#include "framework/controls/StandardClasses.h"
#include "framework/controls/TButton.h"
#include "framework/layout/LayoutError.h"
#include "framework/layout/LayoutReader.h"

#include <memory>
#include <string>
#include <vector>

namespace fundara::framework {
namespace {

using platform::HWND;
using platform::VK_ESCAPE;
using platform::VK_F4;
using platform::VK_MENU;
using platform::VK_RETURN;

// The Default and Cancel flags let Enter and Escape reach the ok and cancel buttons. Each button's
// ModalResult is what ShowModal returns when it is pressed.
const char* dialogLayout = R"(object Ask: TForm
  Left = 300
  Top = 200
  BorderStyle = bsDialog
  Caption = 'Ask'
  ClientWidth = 200
  ClientHeight = 80
  object ok: TButton
    Left = 10
    Top = 40
    Width = 80
    Height = 26
    Caption = 'OK'
    Default = True
    ModalResult = mrOk
    TabOrder = 0
  end
  object cancel: TButton
    Left = 110
    Top = 40
    Width = 80
    Height = 26
    Caption = 'Cancel'
    Cancel = True
    ModalResult = mrCancel
    TabOrder = 1
  end
end
)";

// A form that says when it is gone, to see when a released form is freed.
class TTrackedForm : public TForm {
public:
    // The flag is held by reference, so it must outlive the form; the destructor sets it true.
    TTrackedForm(TComponent* owner, bool& gone) : TForm(owner), gone_(gone) {}
    ~TTrackedForm() override { gone_ = true; }

private:
    bool& gone_;
};

class FormLifetimeTest : public testing::FormFixture {
protected:
    // A visible main form exists in each test, so the modal tests can check that it is disabled
    // and enabled again.
    void SetUp() override {
        RegisterFrameworkClasses();
        main = std::make_unique<TForm>(nullptr);
        main->SetBounds(20, 20, 400, 300);
        main->Show();
        Pump();
    }
    std::unique_ptr<TForm> NewDialog() {
        auto dialog = std::make_unique<TForm>(nullptr);
        ReadLayout(*dialog, dialogLayout);
        return dialog;
    }
    // Looks up a child by name and casts it to T, which is TControl unless given.
    template <typename T = TControl> T& Find(TForm& form, const char* name) {
        return *dynamic_cast<T*>(form.FindComponent(name));
    }
    // Holds Alt down around F4, the key pair that closes the active window.
    void PressAltF4() {
        host.PressKey(VK_MENU);
        host.TypeKey(VK_F4);
        host.ReleaseKey(VK_MENU);
    }
    std::unique_ptr<TForm> main;
};

struct ModalRow {
    const char* name;
    // Runs inside the modal loop once it goes idle, to close the dialog in the row's own way.
    std::function<void(FormLifetimeTest&, TForm&)> answer;
    int result;
};

// Exposes the fixture's helpers publicly, because the rows' lambdas live outside the class and
// cast the FormLifetimeTest they receive down to ModalForm.
class ModalForm : public FormLifetimeTest, public ::testing::WithParamInterface<ModalRow> {
public:
    void Click(TForm& dialog, const char* button) { host.Click(OnScreen(Find(dialog, button), 20, 10)); }
    void Key(platform::UINT key) { host.TypeKey(key); }
    void AltF4() { PressAltF4(); }
};

TEST_P(ModalForm, AnswersWithTheResultItWasClosedWithAndGivesBackTheOtherForms) {
    std::unique_ptr<TForm> dialog = NewDialog();
    bool mainEnabledMeanwhile = true;
    // Runs when ShowModal's loop first waits. It records whether the main form is enabled at that
    // moment, then lets the row answer.
    host.WhenIdle([&] {
        mainEnabledMeanwhile = platform::IsWindowEnabled(main->Handle());
        GetParam().answer(*this, *dialog);
    });
    EXPECT_EQ(dialog->ShowModal(), GetParam().result);
    EXPECT_FALSE(mainEnabledMeanwhile) << "the other forms wait while the modal form is up";
    EXPECT_TRUE(platform::IsWindowEnabled(main->Handle()));
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(platform::IsWindowVisible(dialog->Handle()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModalForm,
    ::testing::Values(
        ModalRow{"OkButton", [](FormLifetimeTest& t, TForm& d) { static_cast<ModalForm&>(t).Click(d, "ok"); },
                 mrOk},
        ModalRow{"CancelButton",
                 [](FormLifetimeTest& t, TForm& d) { static_cast<ModalForm&>(t).Click(d, "cancel"); },
                 mrCancel},
        ModalRow{"EnterToTheDefaultButton",
                 [](FormLifetimeTest& t, TForm&) { static_cast<ModalForm&>(t).Key(VK_RETURN); }, mrOk},
        ModalRow{"EscapeToTheCancelButton",
                 [](FormLifetimeTest& t, TForm&) { static_cast<ModalForm&>(t).Key(VK_ESCAPE); }, mrCancel},
        ModalRow{"ClosedWithAltF4", [](FormLifetimeTest& t, TForm&) { static_cast<ModalForm&>(t).AltF4(); },
                 mrCancel},
        ModalRow{"ResultSetByTheProgram",
                 [](FormLifetimeTest&, TForm& d) {
                     // as a handler of any message would, for instance a timer's
                     d.SetModalResult(mrRetry);
                     // Posts a message so the waiting modal loop runs again, and ShowModal returns
                     // the result set just before.
                     platform::PostMessage(d.Handle(), platform::WM_NULL, 0, 0);
                 },
                 mrRetry}),
    [](const auto& test) { return std::string(test.param.name); });

// Trace: Escape asks OnCloseQuery with asked = 1, which refuses, so the dialog stays and
// ModalResult falls back to mrNone. The second idle callback clicks ok, asked becomes 2, the close
// is allowed, and mrOk is returned.
TEST_F(FormLifetimeTest, AModalFormThatRefusesToCloseStaysUpUntilItAgrees) {
    std::unique_ptr<TForm> dialog = NewDialog();
    int asked = 0;
    // The close is refused on the first request and allowed on every later one.
    dialog->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++asked > 1; };
    host.WhenIdle([&] { host.TypeKey(VK_ESCAPE); });
    host.WhenIdle([&] {
        EXPECT_TRUE(platform::IsWindowVisible(dialog->Handle())) << "refused the first time";
        EXPECT_EQ(dialog->ModalResult(), mrNone);
        host.Click(OnScreen(Find(*dialog, "ok"), 20, 10));
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(asked, 2);
}

TEST_F(FormLifetimeTest, AVisibleFormCannotBeMadeModal) {
    std::unique_ptr<TForm> dialog = NewDialog();
    dialog->Show();
    EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
}

// Release inside the click handler leaves the form alive through the handler's own Pump. The form
// is freed by the time ClickAt's pump returns, and the application still has a main form
// afterwards.
TEST_F(FormLifetimeTest, AFormReleasedFromItsOwnClickIsFreedOnlyAfterTheClickIsDone) {
    bool gone = false;
    auto* form = new TTrackedForm(nullptr, gone);
    ReadLayout(*form, dialogLayout);
    bool goneDuringClick = true;
    Find<TButton>(*form, "ok").OnClick = [&](TObject*) {
        form->Release();
        Pump(); // a loop run from inside the handler must not free the form under it
        goneDuringClick = gone;
        form->SetCaption("still here");
    };
    form->Show();
    Pump();
    ClickAt(Find(*form, "ok"), 20, 10);
    EXPECT_FALSE(goneDuringClick);
    EXPECT_TRUE(gone);
    EXPECT_NE(Application()->MainForm(), nullptr);
}

// The dialog is released during its own modal loop but survives until ShowModal returns. A later
// message and pump let the deferred free happen.
TEST_F(FormLifetimeTest, AModalFormReleasedMeanwhileIsFreedOnlyAfterItsLoop) {
    bool gone = false;
    auto* dialog = new TTrackedForm(nullptr, gone);
    ReadLayout(*dialog, dialogLayout);
    host.WhenIdle([&] {
        dialog->Release();
        host.Click(OnScreen(Find(*dialog, "ok"), 20, 10));
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_FALSE(gone) << "not while its modal loop ran";
    platform::PostMessage(main->Handle(), platform::WM_NULL, 0, 0);
    Pump();
    EXPECT_TRUE(gone);
}

struct CloseRow {
    const char* name;
    TCloseAction action;
    bool visible;
    bool minimized;
    bool freed;
};

class CloseAction : public FormLifetimeTest, public ::testing::WithParamInterface<CloseRow> {};

// Alt+F4 closes the form, and OnClose replaces the default caHide with the row's action. caFree
// destroys the handle and the object. caMinimize leaves the form visible but iconic. caNone leaves
// it as it was. Forms that were not freed are deleted here.
TEST_P(CloseAction, DecidesWhatClosingAFormDoes) {
    const CloseRow& row = GetParam();
    bool gone = false;
    auto* form = new TTrackedForm(nullptr, gone);
    form->SetBounds(500, 100, 200, 150);
    form->OnClose = [&](TObject*, TCloseAction& action) {
        EXPECT_EQ(action, caHide) << "a form other than the main form hides by default";
        action = row.action;
    };
    form->Show();
    Pump();
    const HWND handle = form->Handle();
    PressAltF4();
    Pump();
    EXPECT_EQ(gone, row.freed);
    // A freed form's handle no longer names a window, so IsWindow turns false exactly when the row
    // expects freeing.
    EXPECT_EQ(platform::IsWindow(handle), !row.freed);
    if (!row.freed) {
        EXPECT_EQ(bool(platform::IsWindowVisible(handle)), row.visible);
        EXPECT_EQ(bool(platform::IsIconic(handle)), row.minimized);
        delete form;
    }
    EXPECT_FALSE(Application()->Terminated()) << "only the main form ends the application";
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseAction,
                         ::testing::Values(CloseRow{"Hide", caHide, false, false, false},
                                           CloseRow{"Minimize", caMinimize, true, true, false},
                                           CloseRow{"Free", caFree, false, false, true},
                                           CloseRow{"None", caNone, true, false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(FormLifetimeTest, WindowStateIsAppliedOnShowAndReadFromTheWindow) {
    struct Row {
        TWindowState stored;
        bool iconic;
        bool zoomed;
    };
    // Each state is stored before Show and must appear on the window. WindowState must then read
    // it back unchanged.
    for (const Row& row :
         {Row{wsNormal, false, false}, Row{wsMinimized, true, false}, Row{wsMaximized, false, true}}) {
        TForm form(nullptr);
        form.SetBounds(50, 50, 200, 100);
        form.SetWindowState(row.stored);
        form.Show();
        Pump();
        EXPECT_EQ(bool(platform::IsIconic(form.Handle())), row.iconic) << row.stored;
        EXPECT_EQ(bool(platform::IsZoomed(form.Handle())), row.zoomed) << row.stored;
        EXPECT_EQ(form.WindowState(), row.stored);
    }
    // Minimising through the platform alone must still be reflected in WindowState, which shows
    // the state is read from the window. Restore and Minimize on the application act on the main
    // form.
    platform::ShowWindow(main->Handle(), platform::SW_MINIMIZE); // as the user's minimise box does
    EXPECT_EQ(main->WindowState(), wsMinimized);
    Application()->Restore();
    EXPECT_EQ(main->WindowState(), wsNormal);
    Application()->Minimize();
    EXPECT_TRUE(platform::IsIconic(main->Handle()));
}

TEST_F(FormLifetimeTest, AStayOnTopFormIsTopmostAndMultipleDocumentFormsAreRefused) {
    TForm top(nullptr);
    // fsStayOnTop becomes the WS_EX_TOPMOST extended style on the window.
    ReadLayout(top, "object Top: TForm\n  FormStyle = fsStayOnTop\nend\n");
    EXPECT_TRUE(platform::GetWindowLongPtr(top.Handle(), platform::GWL_EXSTYLE) & platform::WS_EX_TOPMOST);
    TForm frame(nullptr);
    try {
        ReadLayout(frame, "object Frame: TForm\n  Caption = 'x'\n  FormStyle = fsMDIForm\nend\n");
        FAIL() << "accepted";
    } catch (const LayoutError& error) {
        EXPECT_EQ(error.line(), 3);
        EXPECT_STREQ(error.what(), "Layout line 3: Multiple-document forms are not supported");
    }
}

TEST_F(FormLifetimeTest, ConstraintsKeepTheFormWithinItsLimits) {
    TForm form(nullptr);
    ReadLayout(
        form,
        "object Sized: TForm\n  BorderStyle = bsSizeable\n  Width = 150\n  Height = 100\n"
        "  Constraints.MinWidth = 200\n  Constraints.MaxWidth = 400\n  Constraints.MinHeight = 120\nend\n");
    // On reading, the stored 150 x 100 is raised at once to the minimums, giving 200 x 120.
    EXPECT_EQ(form.Width(), 200) << "the stored size is brought within the limits at once";
    EXPECT_EQ(form.Height(), 120);
    form.Show();
    Pump();
    struct Row {
        int width, height, expectedWidth, expectedHeight;
    };
    // Rows: 300 x 300 is within the limits and stays. 100 x 50 is raised to 200 x 120. 900 x 700
    // has its width capped at 400, while the height, with no maximum, stays 700.
    for (const Row& row : {Row{300, 300, 300, 300}, Row{100, 50, 200, 120}, Row{900, 700, 400, 700}}) {
        form.SetBounds(10, 10, row.width, row.height);
        platform::RECT box;
        platform::GetWindowRect(form.Handle(), &box);
        EXPECT_EQ(box.Width(), row.expectedWidth) << row.width;
        EXPECT_EQ(box.Height(), row.expectedHeight) << row.height;
        EXPECT_EQ(form.Width(), row.expectedWidth);
    }
}

// A layout drawn at 120 pixels per inch, shown on this 96-pixel screen.
std::string largeFontsLayout(const char* scaled) {
    return std::string(
               "object Large: TForm\n  ClientWidth = 500\n  ClientHeight = 250\n  Font.Height = -14\n") +
           "  PixelsPerInch = 120\n  Scaled = " + scaled +
           "\n"
           "  object box: TPanel\n    Left = 10\n    Top = 20\n    Width = 250\n    Height = 125\n"
           "    object name: TEdit\n      Left = 5\n      Top = 7\n      Width = 125\n      Height = 25\n"
           "      ParentFont = False\n      Font.Height = -20\n    end\n"
           "    object note: TLabel\n      Left = 50\n      Top = 60\n      Caption = 'Note'\n    end\n"
           "  end\nend\n";
}

TEST_F(FormLifetimeTest, ALayoutDrawnAtAnotherResolutionIsScaledToTheScreen) {
    struct Row {
        const char* scaled;
        int clientWidth, clientHeight, formFont;
        platform::RECT box, name;
        int nameFont, noteFont;
    };
    // With Scaled = True, every value is multiplied by 96/120 = 0.8. The client area 500 x 250
    // becomes 400 x 200, and the font -14 becomes -11. The box {10, 20, 260, 145} becomes {8, 16,
    // 208, 116}. For "name", top 7 becomes 6 and the 125 x 25 size becomes 100 x 20, giving {4, 6,
    // 104, 26}. Its own font goes from -20 to -16. With False, the values stay as drawn and
    // PixelsPerInch stays 120.
    for (const Row& row : {Row{"True", 400, 200, -11, {8, 16, 208, 116}, {4, 6, 104, 26}, -16, -11},
                           Row{"False", 500, 250, -14, {10, 20, 260, 145}, {5, 7, 130, 32}, -20, -14}}) {
        SCOPED_TRACE(row.scaled);
        TForm form(nullptr);
        ReadLayout(form, largeFontsLayout(row.scaled));
        EXPECT_EQ(form.ClientWidth(), row.clientWidth);
        EXPECT_EQ(form.ClientHeight(), row.clientHeight);
        EXPECT_EQ(form.Font()->Height(), row.formFont);
        auto& box = Find(form, "box");
        auto& name = Find(form, "name");
        EXPECT_EQ(box.BoundsRect(), row.box);
        EXPECT_EQ(name.BoundsRect(), row.name);
        EXPECT_EQ(name.Font()->Height(), row.nameFont) << "a font of its own is scaled";
        EXPECT_EQ(Find(form, "note").Font()->Height(), row.noteFont) << "a parent's font is followed";
        EXPECT_EQ(form.PixelsPerInch(), row.scaled == std::string("True") ? 96 : 120);
    }
}

// Trace: showing "second" deactivates main and activates second. Clicking main reverses that.
// Hiding second then runs only its OnHide.
TEST_F(FormLifetimeTest, ActivationAndHidingRunTheirEvents) {
    std::vector<std::string> events;
    TForm second(nullptr);
    second.SetBounds(600, 100, 200, 150);
    for (TForm* form : {main.get(), &second}) {
        const std::string name = form == main.get() ? "main" : "second";
        form->OnActivate = [&events, name](TObject*) { events.push_back("activate " + name); };
        form->OnDeactivate = [&events, name](TObject*) { events.push_back("deactivate " + name); };
        form->OnHide = [&events, name](TObject*) { events.push_back("hide " + name); };
    }
    second.Show();
    Pump();
    ClickAt(*main, 50, 50);
    second.Hide();
    EXPECT_EQ(events, (std::vector<std::string>{"deactivate main", "activate second", "deactivate second",
                                                "activate main", "hide second"}));
}

} // namespace
} // namespace fundara::framework
