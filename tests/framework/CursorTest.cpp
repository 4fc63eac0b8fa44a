// The pointer's look follows the control under the mouse: a control's own Cursor, its window
// class's cursor when it leaves the choice (the text beam over an edit), and the screen's cursor
// over everything while the program sets one.

#include "FormFixture.h"
#include "framework/controls/Cursors.h"
#include "framework/controls/StandardClasses.h"
#include "framework/forms/TScreen.h"
#include "framework/layout/LayoutReader.h"

#include <memory>

namespace fundara::framework {
namespace {

// These are the values host.PointerShape() reports for each look; the tests compare against them.
constexpr int arrow = 32512;
constexpr int textBeam = 32513;
constexpr int hourGlass = 32514;
constexpr int cross = 32515;
constexpr int hand = 32649;

const char* layout = R"(object Pointers: TForm
  Left = 100
  Top = 100
  BorderStyle = bsSingle
  ClientWidth = 300
  ClientHeight = 200
  object field: TEdit
    Left = 10
    Top = 10
    Width = 100
    Height = 21
  end
  object link: TPanel
    Left = 10
    Top = 50
    Width = 200
    Height = 100
    Cursor = crHandPoint
    object mark: TLabel
      Left = 10
      Top = 10
      Caption = 'Aim here'
      Cursor = crCross
    end
    object plain: TLabel
      Left = 10
      Top = 60
      Caption = 'Plain'
    end
  end
  object typed: TEdit
    Left = 150
    Top = 10
    Width = 100
    Height = 21
    Cursor = crHandPoint
  end
end
)";

class CursorTest : public testing::FormFixture {
protected:
    void SetUp() override {
        RegisterFrameworkClasses();
        // The static_cast relies on the layout's root object being a TForm, as its first line
        // declares.
        form = std::unique_ptr<TForm>(static_cast<TForm*>(CreateFromLayout(layout, nullptr)));
        form->Show();
        Pump();
    }
    // A null name means the form itself. The point (x, y) is in the control's client coordinates
    // and is turned into a screen point. The pump lets the move be handled before the shape is
    // read.
    int PointerOver(const char* name, int x = 5, int y = 5) {
        TControl* control = name ? static_cast<TControl*>(form->FindComponent(name)) : form.get();
        host.MoveMouse(OnScreen(*control, x, y));
        Pump();
        return host.PointerShape();
    }
    std::unique_ptr<TForm> form;
};

TEST_F(CursorTest, ThePointerFollowsTheControlUnderTheMouse) {
    struct Row {
        const char* over;
        int shape;
    };
    // "plain" has no Cursor of its own and shows the hand of its panel, "link". "typed" is an edit
    // whose own crHandPoint overrides the edit's text beam. The final "field" row checks that the
    // beam comes back after the mouse leaves the panel.
    for (const Row& row : {Row{"field", textBeam}, Row{nullptr, arrow}, Row{"link", hand}, Row{"mark", cross},
                           Row{"plain", hand}, Row{"typed", hand}, Row{"field", textBeam}})
        EXPECT_EQ(PointerOver(row.over), row.shape) << (row.over ? row.over : "the form");
}

TEST_F(CursorTest, TheScreensCursorShowsAtOnceOverEverythingUntilItIsDefaultAgain) {
    EXPECT_EQ(PointerOver("field"), textBeam);
    // The screen cursor takes over at once, then stays over "mark" (which has its own cross) and
    // over the edit. Setting crDefault hands the choice back to the controls.
    Screen()->SetCursor(crHourGlass);
    EXPECT_EQ(host.PointerShape(), hourGlass) << "without waiting for the mouse to move";
    EXPECT_EQ(PointerOver("mark"), hourGlass);
    EXPECT_EQ(PointerOver("field"), hourGlass);
    Screen()->SetCursor(crDefault);
    EXPECT_EQ(PointerOver("mark"), cross);
}

} // namespace
} // namespace fundara::framework
