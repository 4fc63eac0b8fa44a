/*
 * Tests how the global screen object lists forms and follows the active form and active control.
 * SetUp builds two forms from one layout template that differs only in name and left edge. It
 * hooks the screen's two change events so that each change is recorded as a line in changes, which
 * tests clear, act on, pump and compare. TearDown removes both handlers because they capture the
 * fixture, and the fixture does not outlive the test.
 */
#include "FormFixture.h"
#include "framework/controls/StandardClasses.h"
#include "framework/controls/TCustomEdit.h"
#include "framework/forms/TScreen.h"
#include "framework/layout/LayoutReader.h"

#include <memory>
#include <string>
#include <vector>

namespace fundara::framework {
namespace {

// %s is the form name and %d its left edge. The edit "first" has tab order 0, so it is the control
// a newly shown form focuses.
const char* layout = R"(object %s: TForm
  Left = %d
  Top = 100
  ClientWidth = 200
  ClientHeight = 100
  object first: TEdit
    Left = 10
    Top = 10
    TabOrder = 0
  end
  object second: TEdit
    Left = 10
    Top = 40
    TabOrder = 1
  end
end
)";

class ScreenTest : public testing::FormFixture {
protected:
    void SetUp() override {
        RegisterFrameworkClasses();
        Screen()->OnActiveFormChange = [this](TObject*) {
            changes.push_back("form " + Name(Screen()->ActiveForm()));
        };
        Screen()->OnActiveControlChange = [this](TObject*) {
            changes.push_back("control " + Name(Screen()->ActiveControl()));
        };
        inputs = MakeForm("inputs", 100);
        results = MakeForm("results", 500);
    }
    void TearDown() override {
        Screen()->OnActiveFormChange = nullptr;
        Screen()->OnActiveControlChange = nullptr;
    }
    // Qualifies a component with its owner's name, for example "inputs.first". A null component is
    // "none".
    static std::string Name(const TComponent* component) {
        if (!component)
            return "none";
        const auto* owner = component->Owner();
        return owner ? owner->Name() + "." + component->Name() : component->Name();
    }
    static std::unique_ptr<TForm> MakeForm(const char* name, int left) {
        auto form = std::make_unique<TForm>(nullptr);
        char text[1024];
        // The filled template is a few hundred characters long, well inside the 1024-byte buffer.
        std::snprintf(text, sizeof text, layout, name, left);
        ReadLayout(*form, text);
        return form;
    }
    TCustomEdit& Edit(TForm& form, const char* name) {
        // The name must exist and name an edit, because the static_cast is not checked.
        return *static_cast<TCustomEdit*>(form.FindComponent(name));
    }
    std::string Active() { return Name(Screen()->ActiveForm()) + " / " + Name(Screen()->ActiveControl()); }

    std::vector<std::string> changes;
    std::unique_ptr<TForm> inputs;
    std::unique_ptr<TForm> results;
};

TEST_F(ScreenTest, FormsEnterAsMadeAndLeaveAsFreed) {
    // Forms are listed in the order they were made. Freeing one removes it and moves the later
    // forms down.
    ASSERT_EQ(Screen()->FormCount(), 2);
    EXPECT_EQ(Screen()->Forms(0), inputs.get());
    EXPECT_EQ(Screen()->Forms(1), results.get());
    inputs.reset();
    ASSERT_EQ(Screen()->FormCount(), 1);
    EXPECT_EQ(Screen()->Forms(0), results.get());
    EXPECT_EQ(Screen()->Width(), 1280);
    EXPECT_EQ(Screen()->Height(), 1024);
}

TEST_F(ScreenTest, TheActiveFormAndControlFollowActivationAndFocus) {
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* active;
        std::vector<std::string> changes;
    };
    // Clicking back on the first form raises three changes. Activation first restores the form's
    // last focused control, "second", left there by the earlier Tab, and then the click moves the
    // focus to "first". The last step shows that moving the focus inside an inactive form changes
    // neither the active form nor the active control.
    const Step steps[] = {
        {"showing the first form",
         [&] { inputs->Show(); },
         "inputs / inputs.first",
         {"form inputs", "control inputs.first"}},
        {"Tab", [&] { Type(platform::VK_TAB); }, "inputs / inputs.second", {"control inputs.second"}},
        {"showing the second form",
         [&] { results->Show(); },
         "results / results.first",
         {"form results", "control results.first"}},
        {"a click back on the first",
         [&] { ClickAt(Edit(*inputs, "first"), 5, 5); },
         "inputs / inputs.first",
         {"form inputs", "control inputs.second", "control inputs.first"}},
        {"focus moved in the inactive form",
         [&] { results->SetFocusedControl(&Edit(*results, "second")); },
         "inputs / inputs.first",
         {}},
    };
    for (const Step& step : steps) {
        changes.clear();
        step.act();
        Pump();
        EXPECT_EQ(Active(), step.active) << step.what;
        EXPECT_EQ(changes, step.changes) << step.what;
    }
}

TEST_F(ScreenTest, FreedControlsAndFormsAreNoLongerActive) {
    inputs->Show();
    Pump();
    ASSERT_EQ(Active(), "inputs / inputs.first");
    // Deleting the focused edit must move the focus on rather than leave the screen pointing at a
    // freed control.
    delete &Edit(*inputs, "first");
    Pump();
    EXPECT_EQ(Active(), "inputs / inputs.second") << "the focus went on to the next control";
    changes.clear();
    inputs.reset();
    EXPECT_EQ(Active(), "none / none");
    // When the form is freed, the control is cleared before the form.
    EXPECT_EQ(changes, (std::vector<std::string>{"control none", "form none"}));
}

} // namespace
} // namespace fundara::framework
