/*
 * Checks the font and background colours a float field shows while focused and after leaving, for
 * combinations of ShowModified, ShowError, a value written beforehand and an error set from code.
 * Each row opens the form, installs a validator that accepts values up to 100, sets the options,
 * tabs from next into value, types, and tabs out again. The final check reads a pixel near the
 * field's right edge, away from the left-aligned text, so it sees the background.
 */
#include "AdvEditFormFixture.h"

#include <vector>

namespace fundara::controls::testing {
namespace {

using namespace platform;
using namespace framework;

// next has TabOrder 0, so a single Tab enters value.
const char* layout = R"(object Colours: TForm
  Left = 100
  Top = 100
  BorderStyle = bsSingle
  ClientWidth = 300
  ClientHeight = 100
  object next: TAdvEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 21
    TabOrder = 0
  end
  object value: TAdvEdit
    Left = 8
    Top = 40
    Width = 120
    Height = 21
    EditType = etFloat
    Precision = 2
    FocusColor = clInfoBk
    FocusFontColor = clNavy
    ModifiedColor = clGreen
    Text = '2.00'
    TabOrder = 1
  end
end
)";

// One colour case: the options and input to apply, then the font colour expected while focused and
// the font and background colours expected after leaving.
struct FontRow {
    const char* name;
    bool showModified;
    bool showError;
    const char* before; // the value written before the field is entered, or none
    const char* typed;
    bool errorWithoutShowing; // the error state set while the field does not show errors
    TColor focusedFont;
    TColor leftFont;
    TColor leftBackground;
};

class FontColours : public AdvEditForm,
                    public ::testing::WithParamInterface<std::tuple<FontRow, RegionalSettings>> {};

// Each row enters the field, types, and leaves it again.
TEST_P(FontColours, AreRestoredOnLeaving) {
    const FontRow& row = std::get<0>(GetParam());
    Open(layout, std::get<1>(GetParam()));
    TAdvEdit& value = *Field("value");
    // The validator reads ValueAsFloat rather than its string argument: 500 fails and 5 passes.
    value.OnValueValidate = [&](TObject*, const std::string&, bool& valid) {
        valid = value.ValueAsFloat() <= 100;
    };
    value.SetShowModified(row.showModified);
    value.SetShowError(row.showError);
    // The earlier value is written before entry, so the "500" row starts in error and typing "5"
    // corrects it.
    if (row.before)
        value.SetText(row.before);
    Type(VK_TAB);
    ASSERT_EQ(GetFocus(), value.Handle());
    // An empty typed string changes nothing, which leaves the field unmodified.
    TypeNumber(row.typed);
    if (row.errorWithoutShowing)
        value.SetError(true);
    EXPECT_EQ(value.Font()->Color(), row.focusedFont) << "while focused";
    Type(VK_TAB);
    EXPECT_EQ(value.Font()->Color(), row.leftFont) << "after leaving";
    Background(value);
    // Comparing against ColorToRGB lets rows name system colours such as clWindow.
    EXPECT_EQ(PixelAt(*form, value, value.ClientWidth() - 3, 3), ColorToRGB(row.leftBackground))
        << "beside the left-aligned text";
}

// For example, in ErrorColoursStayAfterLeaving, 500 fails the validator with ShowError on, so the
// field is white on red while focused and stays that way after leaving.
INSTANTIATE_TEST_SUITE_P(Rows, FontColours,
                         ::testing::Combine(::testing::ValuesIn(std::vector<FontRow>{
                                                {"FocusColourWhileFocused", false, false, nullptr, "5", false,
                                                 clNavy, clWindowText, clWindow},
                                                {"ModifiedStaysInTheModifiedColour", true, false, nullptr,
                                                 "5", false, clGreen, clGreen, clWindow},
                                                {"UnmodifiedKeepsTheColourOfEntry", true, false, nullptr, "",
                                                 false, clWindowText, clWindowText, clWindow},
                                                {"ErrorColoursStayAfterLeaving", false, true, nullptr, "500",
                                                 false, clWhite, clWhite, clRed},
                                                {"ACorrectedErrorEndsInTheNormalColours", false, true, "500",
                                                 "5", false, clNavy, clWindowText, clWindow},
                                                {"AnErrorNotShownKeepsNoFocusColour", false, false, nullptr,
                                                 "5", true, clNavy, clWindowText, clWindow},
                                            }),
                                            BothRegionalSeparators()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    SeparatorsName(std::get<1>(info.param));
                         });

} // namespace
} // namespace fundara::controls::testing
