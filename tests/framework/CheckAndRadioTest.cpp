/*
 * Checks check boxes and radio buttons read from a layout into TChoiceForm, which the class
 * builder registers so the layout's object names fill its pointer fields and OnClick = Clicked
 * binds to its member. Clicked appends each sender's name to the file-wide clicks list, which
 * steps clear before acting. The Checks helper compares each object's check with the window's
 * BM_GETCHECK answer; tests cover loading, clicks, checks set in code, keys, grouping by parent,
 * the three-state box and drawn marks.
 */
#include "FormFixture.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/controls/StandardClasses.h"
#include "framework/controls/TCheckBox.h"
#include "framework/controls/TGroupBox.h"
#include "framework/controls/TRadioButton.h"
#include "framework/layout/LayoutReader.h"
#include "platform/controls/ControlStyles.h"

#include <memory>
#include <string>
#include <vector>

namespace fundara::framework {
namespace {

// A global because Clicked is bound by name from the layout while each test reads the record.
std::vector<std::string> clicks;

class TChoiceForm : public TForm {
    FUNDARA_CLASS()
public:
    using TForm::TForm;
    // Sender is the button whose OnClick fired; each is a named component from the layout.
    void Clicked(TObject* Sender) { clicks.push_back(static_cast<TComponent*>(Sender)->Name()); }
    TCheckBox* drained = nullptr;
    TRadioButton* approachOne = nullptr;
    TRadioButton* approachTwo = nullptr;
    TRadioButton* approachThree = nullptr;
    TRadioButton* metric = nullptr;
    TCheckBox* partial = nullptr;
};

// Method lets the layout's OnClick = Clicked find the member by name; each Field name matches a
// layout object, and the tests rely on ReadLayout filling these pointers.
FUNDARA_DEFINE_CLASS(TChoiceForm, [] {
    return TClassBuilder<TChoiceForm>("TChoiceForm", &TForm::StaticClass())
        .Method("Clicked", &TChoiceForm::Clicked)
        .Field("drained", &TChoiceForm::drained)
        .Field("approachOne", &TChoiceForm::approachOne)
        .Field("approachTwo", &TChoiceForm::approachTwo)
        .Field("approachThree", &TChoiceForm::approachThree)
        .Field("metric", &TChoiceForm::metric)
        .Field("partial", &TChoiceForm::partial)
        .Build();
})

// Three radio buttons in a group box form one group; the one on the form is a group of its own.
const char* layout = R"(object Choices: TChoiceForm
  Left = 100
  Top = 100
  ClientWidth = 300
  ClientHeight = 160
  object drained: TCheckBox
    Left = 10
    Top = 10
    Caption = 'Drained'
    Checked = True
    TabOrder = 0
    OnClick = Clicked
  end
  object approaches: TGroupBox
    Left = 10
    Top = 35
    Width = 150
    Height = 100
    TabOrder = 1
    object approachOne: TRadioButton
      Left = 10
      Top = 20
      Caption = 'One'
      OnClick = Clicked
    end
    object approachTwo: TRadioButton
      Left = 10
      Top = 45
      Caption = 'Two'
      Checked = True
      OnClick = Clicked
    end
    object approachThree: TRadioButton
      Left = 10
      Top = 70
      Caption = 'Three'
      OnClick = Clicked
    end
  end
  object metric: TRadioButton
    Left = 180
    Top = 10
    Caption = 'Metric'
    Checked = True
    TabOrder = 2
    OnClick = Clicked
  end
  object partial: TCheckBox
    Left = 180
    Top = 40
    Caption = 'Partial'
    AllowGrayed = True
    State = cbGrayed
    TabOrder = 3
    OnClick = Clicked
  end
end
)";

class CheckAndRadioTest : public testing::FormFixture {
protected:
    void SetUp() override {
        RegisterFrameworkClasses();
        // Registered so the layout's root class TChoiceForm can be resolved by name.
        TClassRegistry::Instance().Register(TChoiceForm::StaticClass());
        form = std::make_unique<TChoiceForm>(nullptr);
        ReadLayout(*form, layout);
        form->Show();
        Pump();
        clicks.clear();
    }
    // The check as the window shows it, next to the object's.
    static bool Shown(TButtonControl& button) {
        return platform::SendMessage(button.Handle(), platform::BM_GETCHECK, 0, 0) == platform::BST_CHECKED;
    }
    // One character per button in the order drained, approachOne, approachTwo, approachThree,
    // metric; partial is left out because it has three states. Each button's window must agree
    // with its object.
    std::string Checks() {
        std::string checks;
        for (TButtonControl* button : std::initializer_list<TButtonControl*>{
                 form->drained, form->approachOne, form->approachTwo, form->approachThree, form->metric}) {
            EXPECT_EQ(Shown(*button), button->Checked()) << button->Name();
            checks += button->Checked() ? 'x' : '.';
        }
        return checks;
    }
    std::unique_ptr<TChoiceForm> form;
};

TEST_F(CheckAndRadioTest, StoredChecksReachTheWindowsWithoutClicks) {
    EXPECT_EQ(Checks(), "x.x.x");
    EXPECT_TRUE(clicks.empty()) << "loading runs no OnClick";
    // No Width or Height is stored for these, so the sizes come from the controls' defaults.
    EXPECT_EQ(form->drained->Width(), 97);
    EXPECT_EQ(form->approachOne->Height(), 17);
}

TEST_F(CheckAndRadioTest, ClicksChangeTheChecksAndRunOnClick) {
    struct Step {
        const char* button;
        const char* checks;
        std::vector<std::string> clicks;
    };
    // Clicking the checked approachOne again, or metric which is already checked and alone in its
    // group, changes nothing and runs no OnClick; checking approachOne or approachThree clears the
    // other radios in the group box but not metric.
    const Step steps[] = {
        {"drained", "..x.x", {"drained"}},
        {"drained", "x.x.x", {"drained"}},
        {"approachOne", "xx..x", {"approachOne"}},
        {"approachOne", "xx..x", {}},
        {"approachThree", "x..xx", {"approachThree"}},
        {"metric", "x..xx", {}},
    };
    for (const Step& step : steps) {
        auto* button = static_cast<TButtonControl*>(form->FindComponent(step.button));
        clicks.clear();
        ClickAt(*button, 6, 8);
        EXPECT_EQ(Checks(), step.checks) << "after clicking " << button->Name();
        EXPECT_EQ(clicks, step.clicks) << "after clicking " << button->Name();
    }
}

TEST_F(CheckAndRadioTest, SettingTheCheckInCodeActsLikeAClick) {
    // Checks approachOne, clears approachTwo and runs OnClick, as a click would.
    form->approachOne->SetChecked(true);
    EXPECT_EQ(Checks(), "xx..x");
    form->drained->SetChecked(false);
    EXPECT_EQ(Checks(), ".x..x");
    EXPECT_EQ(clicks, (std::vector<std::string>{"approachOne", "drained"}));
    // Leaves the group box's group with no radio checked.
    form->approachOne->SetChecked(false);
    EXPECT_EQ(Checks(), "....x") << "a radio button can be cleared in code";
    EXPECT_EQ(clicks.size(), 2u) << "and clearing runs no OnClick";
}

TEST_F(CheckAndRadioTest, SpaceTogglesTheFocusedCheckBox) {
    form->drained->SetFocus();
    Type(platform::VK_SPACE);
    EXPECT_EQ(Checks(), "..x.x");
    EXPECT_EQ(clicks, std::vector<std::string>{"drained"});
}

TEST_F(CheckAndRadioTest, AChecksDrawnMarkFollowsTheCheck) {
    platform::UpdateWindow(form->Handle());
    Pump();
    const auto* surface = host.SurfaceOf(form->Handle());
    // Counts black pixels in the 17 by 17 square at drained's client origin, turned into the form
    // surface's coordinates by way of the screen.
    auto darkPixels = [&] {
        const platform::POINT origin = form->drained->ClientToScreen({0, 0});
        int dark = 0;
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 17; ++x)
                dark += surface->pixels.ColorAt(origin.x + x - surface->bounds.left,
                                                origin.y + y - surface->bounds.top) == 0
                            ? 1
                            : 0;
        return dark;
    };
    const int checked = darkPixels();
    form->drained->SetChecked(false);
    platform::UpdateWindow(form->Handle());
    Pump();
    EXPECT_GT(checked, darkPixels()) << "the check mark's black pixels are gone";
}

TEST_F(CheckAndRadioTest, ArrowKeysMoveThroughTheGroupRoundItsEnds) {
    struct Step {
        platform::UINT key;
        const char* focused;
        const char* checks;
    };
    // From approachTwo, down reaches approachThree then wraps to approachOne, up wraps back to
    // approachThree, left and right step as up and down; each move checks and clicks the newly
    // focused button.
    const Step steps[] = {
        {platform::VK_DOWN, "approachThree", "x..xx"},  {platform::VK_DOWN, "approachOne", "xx..x"},
        {platform::VK_UP, "approachThree", "x..xx"},    {platform::VK_LEFT, "approachTwo", "x.x.x"},
        {platform::VK_RIGHT, "approachThree", "x..xx"},
    };
    form->approachTwo->SetFocus();
    Pump();
    for (const Step& step : steps) {
        clicks.clear();
        Type(step.key);
        EXPECT_TRUE(static_cast<TWinControl*>(form->FindComponent(step.focused))->Focused()) << step.focused;
        EXPECT_EQ(Checks(), step.checks) << "onto " << step.focused;
        EXPECT_EQ(clicks, std::vector<std::string>{step.focused});
    }
    form->approachOne->SetEnabled(false);
    // Focus is on approachThree, so the down arrow wraps past the disabled approachOne to
    // approachTwo.
    Type(platform::VK_DOWN);
    EXPECT_TRUE(form->approachTwo->Focused()) << "a disabled button is passed over";
    form->metric->SetFocus();
    Pump();
    clicks.clear();
    // metric's parent is the form, where no other radio button sits.
    Type(platform::VK_DOWN);
    EXPECT_TRUE(form->metric->Focused()) << "a button alone in its group stays";
    EXPECT_TRUE(clicks.empty());
}

TEST_F(CheckAndRadioTest, AGrayableCheckBoxCyclesThroughItsThreeStates) {
    struct Step {
        bool allowGrayed;
        TCheckBoxState state;
    };
    // From the stored cbGrayed, clicks cycle unchecked, checked, grayed while AllowGrayed is set;
    // once it is cleared they only toggle between unchecked and checked.
    const Step steps[] = {
        {true, cbUnchecked}, {true, cbChecked},    {true, cbGrayed},   {true, cbUnchecked},
        {false, cbChecked},  {false, cbUnchecked}, {false, cbChecked},
    };
    ASSERT_EQ(form->partial->State(), cbGrayed) << "as the layout stored it";
    EXPECT_FALSE(form->partial->Checked());
    for (const Step& step : steps) {
        form->partial->SetAllowGrayed(step.allowGrayed);
        clicks.clear();
        ClickAt(*form->partial, 6, 8);
        EXPECT_EQ(form->partial->State(), step.state);
        // The state is cast straight to the window's check code, so the enum's values must equal
        // the window's.
        EXPECT_EQ(platform::SendMessage(form->partial->Handle(), platform::BM_GETCHECK, 0, 0),
                  platform::LRESULT(step.state))
            << "the window shows the state";
        EXPECT_EQ(clicks, std::vector<std::string>{"partial"});
    }
    clicks.clear();
    // AllowGrayed is false after the last step, yet code may still set cbGrayed, and that runs
    // OnClick too.
    form->partial->SetState(cbGrayed);
    EXPECT_EQ(clicks, std::vector<std::string>{"partial"}) << "the program may gray it without AllowGrayed";
    EXPECT_EQ(Checks(), "x.x.x") << "the other buttons are untouched";
}

TEST_F(CheckAndRadioTest, TheGrayedMarkIsACheckOnTheButtonFace) {
    struct Look {
        int darkPixels;
        platform::COLORREF ground;
    };
    // Sets the state, repaints, reads the background at 3,5 and counts black pixels in the 13 by
    // 13 box from row 2 down.
    auto look = [&](TCheckBoxState state) {
        form->partial->SetState(state);
        platform::UpdateWindow(form->Handle());
        Pump();
        Look seen{0, PixelAt(*form, *form->partial, 3, 5)};
        for (int y = 2; y < 15; ++y)
            for (int x = 0; x < 13; ++x)
                seen.darkPixels += PixelAt(*form, *form->partial, x, y) == 0 ? 1 : 0;
        return seen;
    };
    const Look unchecked = look(cbUnchecked), checked = look(cbChecked), grayed = look(cbGrayed);
    EXPECT_EQ(unchecked.ground, platform::GetSysColor(platform::COLOR_WINDOW));
    EXPECT_EQ(checked.ground, platform::GetSysColor(platform::COLOR_WINDOW));
    // A grayed box is told apart by its button-face background, not by its mark.
    EXPECT_EQ(grayed.ground, platform::GetSysColor(platform::COLOR_BTNFACE));
    EXPECT_GT(checked.darkPixels, unchecked.darkPixels) << "a checked box shows its mark";
    EXPECT_EQ(grayed.darkPixels, checked.darkPixels) << "a grayed box shows the same mark";
}

} // namespace
} // namespace fundara::framework
