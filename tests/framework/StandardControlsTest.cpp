/*
 * Tests standard controls on one form read from an inline layout. The form holds a group box with
 * a one-pixel shape and two labels, and a bevelled panel holding a centred image. Before the
 * layout is read, SetUp registers a 16 by 16 blue picture under the name the image's
 * Picture.Resource uses, together with the framework classes. The tests check how labels size
 * themselves to their captions, then read painted pixels to confirm each control draws inside its
 * own bounds.
 */
#include "FormFixture.h"
#include "framework/Resources.h"
#include "framework/controls/StandardClasses.h"
#include "framework/controls/TGroupBox.h"
#include "framework/controls/TImage.h"
#include "framework/controls/TLabel.h"
#include "framework/layout/LayoutReader.h"

#include <memory>

namespace fundara::framework {
namespace {

using platform::COLORREF;
using platform::RECT;

const char* layout = R"(object Results: TForm
  Left = 100
  Top = 100
  BorderStyle = bsSingle
  ClientWidth = 420
  ClientHeight = 300
  object group: TGroupBox
    Left = 6
    Top = 4
    Width = 300
    Height = 150
    Caption = ' Calculation results '
    object rule: TShape
      Left = 16
      Top = 40
      Width = 200
      Height = 1
    end
    object vd: TLabel
      Left = 90
      Top = 68
      Width = 52
      Height = 13
      Alignment = taRightJustify
      Caption = 'Vd (kPa)'
      Font.Style = [fsBold]
    end
    object figure: TLabel
      Left = 168
      Top = 68
      Caption = '-'
    end
  end
  object panel: TPanel
    Left = 310
    Top = 4
    Width = 100
    Height = 100
    BevelInner = bvRaised
    BevelOuter = bvLowered
    object picture: TImage
      Left = 2
      Top = 1
      Width = 96
      Height = 96
      Center = True
      Picture.Resource = 'TESTSQUARE'
    end
  end
end
)";

class StandardControlsTest : public testing::FormFixture {
protected:
    void SetUp() override {
        static uint32_t square[16 * 16];
        std::fill(std::begin(square), std::end(square), 0xFF0000FFu); // blue
        static const ResourcePicture picture{"TESTSQUARE", 16, 16, square};
        RegisterResources(std::span(&picture, 1));
        RegisterFrameworkClasses();
        // CreateFromLayout makes the form itself, and the unique_ptr takes ownership of it.
        form = std::unique_ptr<TForm>(static_cast<TForm*>(CreateFromLayout(layout, nullptr)));
        form->Show();
        Pump();
        platform::UpdateWindow(form->Handle());
    }
    TControl* Find(const char* name) { return static_cast<TControl*>(form->FindComponent(name)); }
    COLORREF At(TControl& control, int x, int y) { return PixelAt(*form, control, x, y); }
    // A pixel counts as dark when its green channel is below 0x60. The face colour is lighter than
    // that, and text and black lines are darker.
    bool DarkIn(TControl& control, RECT box) {
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (platform::GetGValue(At(control, x, y)) < 0x60)
                    return true;
        return false;
    }
    std::unique_ptr<TForm> form;
};

TEST_F(StandardControlsTest, LabelsFitTheirTextKeepingTheirAlignedEdge) {
    auto* vd = static_cast<TLabel*>(Find("vd"));
    auto* figure = static_cast<TLabel*>(Find("figure"));
    // vd is stored at left 90 with width 52, giving a right edge of 90 + 52 = 142. Resizing to fit
    // the text must keep that edge.
    EXPECT_EQ(vd->Left() + vd->Width(), 142) << "a right-aligned label keeps its right edge";
    EXPECT_EQ(vd->Height(), 13);
    const int dashWidth = figure->Width();
    figure->SetCaption("1233");
    EXPECT_EQ(figure->Left(), 168) << "a left-aligned label keeps its left edge";
    EXPECT_GT(figure->Width(), dashWidth);
    // A label with no layout and no bold style, used as the width reference.
    TLabel plain(nullptr);
    plain.SetCaption("Vd (kPa)");
    EXPECT_LT(plain.Width(), vd->Width()) << "bold text is wider";
}

TEST_F(StandardControlsTest, ControlsPaintWhereTheyStand) {
    TControl& group = *Find("group");
    TControl& vd = *Find("vd");
    TControl& rule = *Find("rule");
    const COLORREF face = platform::GetSysColor(platform::COLOR_BTNFACE);
    EXPECT_TRUE(DarkIn(vd, {0, 0, vd.Width(), vd.Height()})) << "the label's text";
    // The shape is one pixel high, so its row 0 is the black line and row 1 already belongs to the
    // group box's face.
    EXPECT_EQ(At(rule, 50, 0), 0x000000u) << "the rule's black line";
    EXPECT_EQ(At(rule, 50, 1), face) << "one pixel high";
    EXPECT_TRUE(DarkIn(group, {8, 0, 100, 13})) << "the group box's caption";
    EXPECT_EQ(At(group, 120, 80), face);

    TControl& picture = *Find("picture");
    // The 96 by 96 image centres the 16 by 16 square at (96-16)/2 = 40, so it covers 40 to 55. Its
    // blue ARGB pixels read back as COLORREF 0xFF0000.
    EXPECT_EQ(At(picture, 48, 48), 0xFF0000u) << "the picture, centred";
    EXPECT_EQ(At(picture, 39, 39), face);
    EXPECT_EQ(At(picture, 40, 40), 0xFF0000u);
    TControl& panel = *Find("panel");
    EXPECT_NE(At(panel, 0, 0), face) << "the outer bevel";
}

} // namespace
} // namespace fundara::framework
