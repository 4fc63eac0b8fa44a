/*
 * Checks TApplicationEvents: its OnMessage hook sees each queued message before the target window,
 * a hook that sets Handled keeps the message from later hooks and the window, a hook freed by an
 * earlier one stops at once, and OnException takes reports from Application's own handler while
 * the object lives. The fixture shows a form with a focused edit, so typed characters reach it.
 */
#include "FormFixture.h"
#include "framework/controls/TButton.h"
#include "framework/controls/TCustomEdit.h"
#include "framework/forms/TApplicationEvents.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fundara::framework {
namespace {

class ApplicationEventsTest : public testing::FormFixture {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(100, 100, 300, 200);
        edit = new TEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 100, 21);
        button = new TButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(10, 50, 75, 25);
        form->Show();
        edit->SetFocus();
        Pump();
    }
    // A hook that keeps the characters it is given from their window.
    static TMessageEvent Swallow(std::string characters, std::vector<std::string>& seen, std::string who) {
        return [characters, &seen, who](platform::MSG& Msg, bool& Handled) {
            if (Msg.message != platform::WM_CHAR)
                return;
            seen.push_back(who + " " + char(Msg.wParam));
            Handled = characters.find(char(Msg.wParam)) != std::string::npos;
        };
    }
    std::unique_ptr<TForm> form;
    TEdit* edit = nullptr;
    TButton* button = nullptr;
};

TEST_F(ApplicationEventsTest, OnMessageSeesEachMessageFirstAndCanKeepItFromItsWindow) {
    std::vector<std::string> seen;
    TApplicationEvents first(nullptr), second(nullptr);
    first.OnMessage = Swallow("x", seen, "first");
    second.OnMessage = Swallow("y", seen, "second");
    // x stops at first and never reaches second, y passes first and stops at second; a and b reach
    // the edit.
    host.TypeText("axyb");
    Pump();
    EXPECT_EQ(edit->Text(), "ab");
    EXPECT_EQ(seen, (std::vector<std::string>{"first a", "second a", "first x", "first y", "second y",
                                              "first b", "second b"}))
        << "a message one hook handles goes to no later hook";
}

TEST_F(ApplicationEventsTest, AFreedEventsObjectHooksNoMore) {
    std::vector<std::string> seen;
    TApplicationEvents first(nullptr);
    auto second = std::make_unique<TApplicationEvents>(nullptr);
    second->OnMessage = Swallow("", seen, "second");
    // first runs before second, so freeing second on b leaves it having seen only a; nothing is
    // handled, so the edit gets all three.
    first.OnMessage = [&](platform::MSG& Msg, bool&) {
        if (Msg.message == platform::WM_CHAR && Msg.wParam == 'b')
            second.reset();
    };
    host.TypeText("abc");
    Pump();
    EXPECT_EQ(seen, (std::vector<std::string>{"second a"})) << "freed by an earlier hook of the same message";
    EXPECT_EQ(edit->Text(), "abc");
}

TEST_F(ApplicationEventsTest, OnExceptionTakesTheReportWhileTheObjectLives) {
    button->OnClick = [](TObject*) { throw std::runtime_error("no footing"); };
    std::vector<std::string> reports;
    Application()->OnException = [&](TObject*, const std::string& message) {
        reports.push_back("application: " + message);
    };
    {
        TApplicationEvents events(nullptr);
        events.OnException = [&](TObject*, const std::string& message) {
            reports.push_back("events: " + message);
        };
        // The click's exception is reported rather than thrown out of ClickAt, here to the events
        // object instead of Application.
        ClickAt(*button, 5, 5);
    }
    ClickAt(*button, 5, 5);
    // Cleared before reports, which this handler holds by reference, goes out of scope.
    Application()->OnException = nullptr;
    EXPECT_EQ(reports, (std::vector<std::string>{"events: no footing", "application: no footing"}));
}

} // namespace
} // namespace fundara::framework
