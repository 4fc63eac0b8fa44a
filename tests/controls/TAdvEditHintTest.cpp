// A value too wide for its field shows whole in the field's hint, laid over the field; otherwise
// the field's own hint shows where hints do.

#include "AdvEditFormFixture.h"
#include "framework/controls/THintWindow.h"

namespace fundara::controls::testing {
namespace {

using namespace platform;
using namespace framework;

// load is only 60 pixels wide, so a fifteen-character value cannot fit while "2.00" can. The
// layout sets HintShowLargeText, and each row overrides it.
const char* layout = R"(object Hints: TForm
  Left = 100
  Top = 100
  BorderStyle = bsSingle
  ClientWidth = 300
  ClientHeight = 100
  object load: TAdvEdit
    Left = 8
    Top = 8
    Width = 60
    Height = 21
    EditType = etFloat
    Precision = 2
    Hint = 'Design load'
    ShowHint = True
    HintShowLargeText = True
    TabOrder = 0
  end
end
)";

// One hint case: the text written, whether the large-text option is on, the caption expected, and
// whether the hint should sit exactly over the field.
struct HintRow {
    const char* name;
    const char* value; // "." stands for the locale's decimal separator
    bool largeText;
    const char* hint;
    bool overTheField;
};

class LargeTextHint : public AdvEditForm,
                      public ::testing::WithParamInterface<std::tuple<HintRow, RegionalSettings>> {
protected:
    void SetUp() override {
        // Hints are turned on for the whole application, with a 500 ms pause that HintShown
        // matches when it advances the clock.
        Application()->SetShowHint(true);
        Application()->SetHintPause(500);
        Open(layout, std::get<1>(GetParam()));
    }
    // Rests the mouse on the field for the pause; answers the hint shown and its top-left corner.
    std::pair<std::string, POINT> HintShown(TAdvEdit& field) {
        // Point (30, 10) lies inside the 60 by 21 field.
        host.MoveMouse(OnScreen(field, 30, 10));
        Pump();
        // The clock advances by exactly the hint pause, so the hint can come up during the second
        // pump.
        host.AdvanceClock(500);
        Pump();
        THintWindow* window = Application()->HintWindow();
        // With no window, no handle or a hidden window, the helper returns an empty caption and a
        // zero corner, and the caption check then fails for every row.
        if (!window || !window->HandleAllocated() || !IsWindowVisible(window->Handle()))
            return {"", {}};
        RECT bounds;
        GetWindowRect(window->Handle(), &bounds);
        return {window->Caption(), {bounds.left, bounds.top}};
    }
};

TEST_P(LargeTextHint, ShowsTheWholeValueOverTheFieldOnlyWhenItDoesNotFit) {
    const HintRow& row = std::get<0>(GetParam());
    TAdvEdit& field = *Field("load");
    field.SetHintShowLargeText(row.largeText);
    // The text is written before the mouse rests on the field, so the hint shown is chosen for
    // this value.
    field.SetText(Local(row.value));
    const auto [hint, corner] = HintShown(field);
    EXPECT_EQ(hint, Local(row.hint));
    RECT fieldBounds;
    GetWindowRect(field.Handle(), &fieldBounds);
    // "Over the field" means the hint window's screen top-left equals the field's exactly.
    const bool over = corner.x == fieldBounds.left && corner.y == fieldBounds.top;
    EXPECT_EQ(over, row.overTheField) << corner.x << "," << corner.y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LargeTextHint,
    ::testing::Combine(::testing::Values(HintRow{"ShortValue", "2.00", true, "Design load", false},
                                         HintRow{"LongValue", "123456789012.25", true, "123456789012.25",
                                                 true},
                                         HintRow{"LongValueWithoutTheOption", "123456789012.25", false,
                                                 "Design load", false}),
                       BothRegionalSeparators()),
    [](const auto& test) {
        return std::string(std::get<0>(test.param).name) + "_" + SeparatorsName(std::get<1>(test.param));
    });

} // namespace
} // namespace fundara::controls::testing
