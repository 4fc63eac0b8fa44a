/*
 * Tests speed buttons on a form with five of them in a row, named a to e. All five load the same
 * strip of four glyph pictures. Buttons a, b and c share group 1; d is alone in group 2 and may be
 * all up; e has group 0. Each click appends the button's name to clicks, and Downs draws one x or
 * dot per button. At repaints the form and reads a pixel from its painted surface, so a test can
 * tell which glyph picture is shown.
 */
#include "FormFixture.h"
#include "framework/Resources.h"
#include "framework/controls/TSpeedButton.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace fundara::framework {
namespace {

using platform::COLORREF;

// Four 4 x 4 pictures side by side: up red, disabled grey, pressed blue, down green; the first
// picture's bottom-left pixel is magenta, the colour left out.
constexpr COLORREF up = 0x0000FF, disabled = 0x808080, pressed = 0xFF0000, down = 0x00FF00;

const uint32_t* GlyphPixels() {
    static uint32_t pixels[16 * 4];
    // These ARGB values read back as the COLORREF constants above, which order the bytes blue,
    // green, red: the red pixel 0xFFFF0000 reads as up = 0x0000FF.
    const uint32_t colours[] = {0xFFFF0000u, 0xFF808080u, 0xFF0000FFu, 0xFF00FF00u};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x)
            pixels[y * 16 + x] = colours[x / 4];
    // Index 3 * 16 is row 3, column 0, which is the first picture's bottom-left pixel.
    pixels[3 * 16] = 0xFFFF00FFu;
    return pixels;
}

class SpeedButtonTest : public testing::FormFixture {
protected:
    void SetUp() override {
        // Kept static so the registered picture lives as long as the program.
        static const ResourcePicture picture{"SPEEDGLYPH", 16, 4, GlyphPixels()};
        RegisterResources(std::span(&picture, 1));
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(100, 100, 320, 120);
        // Buttons a, b and c share group 1, d has group 2 to itself, and e is ungrouped.
        const int groups[] = {1, 1, 1, 2, 0};
        for (int i = 0; i < 5; ++i) {
            auto* button = new TSpeedButton(form.get());
            button->SetName(std::string(1, char('a' + i)));
            button->SetParent(form.get());
            button->SetBounds(10 + i * 50, 10, 40, 30);
            button->SetGroupIndex(groups[i]);
            button->Glyph()->LoadFromResourceName("SPEEDGLYPH");
            button->SetNumGlyphs(4);
            button->OnClick = [this](TObject* Sender) { clicks += static_cast<TComponent*>(Sender)->Name(); };
            buttons.push_back(button);
        }
        buttons[3]->SetAllowAllUp(true);
        form->Show();
        Pump();
    }
    std::string Downs() const {
        std::string downs;
        for (const TSpeedButton* button : buttons)
            downs += button->Down() ? 'x' : '.';
        return downs;
    }
    COLORREF At(TControl& control, int x, int y) {
        platform::UpdateWindow(form->Handle());
        Pump();
        const auto* surface = host.SurfaceOf(form->Handle());
        const platform::POINT screen = control.ClientToScreen({x, y});
        // Converts the control-local point to screen coordinates, then to an offset into the
        // form's surface.
        return surface->pixels.ColorAt(screen.x - surface->bounds.left, screen.y - surface->bounds.top);
    }
    std::unique_ptr<TForm> form;
    std::vector<TSpeedButton*> buttons;
    std::string clicks;
};

TEST_F(SpeedButtonTest, GroupedButtonsStayDownOneAtATime) {
    struct Step {
        int button;
        const char* downs;
    };
    // Tracing the steps: a goes down; b raises a; b again stays down; d goes down beside b; d
    // again comes up because its group may be all up; e never stays down; c raises b.
    const Step steps[] = {
        {0, "x...."}, {1, ".x..."}, {1, ".x..."}, // pressing the down one of a group leaves it down
        {3, ".x.x."}, {3, ".x..."},               // unless the group may be all up
        {4, ".x..."},                             // an ungrouped button never stays down
        {2, "..x.."},
    };
    for (const Step& step : steps) {
        ClickAt(*buttons[size_t(step.button)], 20, 15);
        EXPECT_EQ(Downs(), step.downs) << "after clicking " << buttons[size_t(step.button)]->Name();
    }
    EXPECT_EQ(clicks, "abbddec") << "every click is reported";
}

TEST_F(SpeedButtonTest, DownInCodeRaisesTheGroupAndNeedsAGroup) {
    // Setting c down raises a in the same group. The ungrouped e does not stay down.
    buttons[0]->SetDown(true);
    buttons[2]->SetDown(true);
    buttons[4]->SetDown(true);
    EXPECT_EQ(Downs(), "..x..");
    buttons[2]->SetDown(false);
    EXPECT_EQ(Downs(), "..x..") << "the group cannot be all up";
    buttons[2]->SetGroupIndex(0);
    EXPECT_EQ(Downs(), ".....") << "leaving the group raises it";
    EXPECT_EQ(clicks, "") << "changes in code are no clicks";
}

TEST_F(SpeedButtonTest, APressDraggedOffTheButtonIsNoClick) {
    TSpeedButton& button = *buttons[0];
    host.MoveMouse(OnScreen(button, 20, 15));
    host.PressButton();
    Pump();
    // While held, the button shows the pressed (blue) picture.
    EXPECT_EQ(At(button, 20, 15), pressed);
    host.MoveMouse(OnScreen(*form, 300, 100));
    Pump();
    EXPECT_EQ(At(button, 20, 15), up) << "dragged off, it shows raised";
    host.ReleaseButton();
    Pump();
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(Downs(), ".....");
}

// The face is 40 by 30 and the glyph 4 by 4, so the glyph starts at ((40-4)/2, (30-4)/2) = (18,
// 13) and ends at (21, 16). Its bottom-left pixel, (18, 16), is the one left out.
TEST_F(SpeedButtonTest, TheGlyphShowsTheButtonsStateAndSinksWhenDown) {
    TSpeedButton& button = *buttons[0];
    EXPECT_EQ(At(button, 20, 15), up);
    EXPECT_EQ(At(button, 18, 13), up) << "the glyph's top-left corner, centred in the face";
    EXPECT_NE(At(button, 18, 16), 0xFF00FFu) << "its transparent colour is left out";
    button.SetDown(true);
    EXPECT_EQ(At(button, 20, 15), down);
    EXPECT_NE(At(button, 18, 13), down) << "a down glyph moves one pixel right and down";
    // Shifted by one pixel, the down glyph's top-left corner is at (19, 14).
    EXPECT_EQ(At(button, 19, 14), down);
    button.SetDown(false);
    buttons[1]->SetEnabled(false);
    EXPECT_EQ(At(*buttons[1], 20, 15), disabled);
}

TEST_F(SpeedButtonTest, AFlatButtonShowsItsEdgeOnlyUnderTheMouse) {
    const COLORREF face = platform::GetSysColor(platform::COLOR_BTNFACE);
    TSpeedButton& flat = *buttons[4];
    flat.SetFlat(true);
    EXPECT_NE(At(*buttons[3], 1, 1), face)
        << "a plain button always has its edge (its outer light line is the face colour)";
    // Corner (0, 0) of the flat button shows the face colour while the mouse is away.
    EXPECT_EQ(At(flat, 0, 0), face);
    host.MoveMouse(OnScreen(flat, 20, 15));
    Pump();
    EXPECT_NE(At(flat, 0, 0), face) << "under the mouse";
    host.MoveMouse(OnScreen(*form, 5, 100));
    Pump();
    EXPECT_EQ(At(flat, 0, 0), face) << "and gone when the mouse leaves";
}

} // namespace
} // namespace fundara::framework
