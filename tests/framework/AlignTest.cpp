/*
 * Checks how Align and Anchors place children in a form's client area. Aligned children go top,
 * bottom, left, right, then client, each kind by position whatever their layout order, and are
 * re-placed on resize or when one is hidden. Anchored children keep their side distances without
 * drift and take new ones when moved in code.
 */
#include "FormFixture.h"
#include "framework/controls/StandardClasses.h"
#include "framework/controls/TGroupBox.h"
#include "framework/layout/LayoutReader.h"

#include <memory>
#include <string>

namespace fundara::framework {
namespace {

using platform::RECT;

// Gives "left,top WxH", e.g. "0,260 400x40".
std::string Describe(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.Width()) + "x" +
           std::to_string(r.Height());
}

// Given out of order on purpose: each kind is placed by position, the kinds in the classic order.
const char* layout = R"(object Aligned: TForm
  Left = 50
  Top = 50
  ClientWidth = 400
  ClientHeight = 300
  object fill: TPanel
    Align = alClient
  end
  object right: TPanel
    Width = 60
    Align = alRight
  end
  object lowerTop: TPanel
    Top = 50
    Height = 30
    Align = alTop
  end
  object bottom: TPanel
    Height = 25
    Align = alBottom
  end
  object upperTop: TPanel
    Top = 0
    Height = 20
    Align = alTop
  end
  object left: TShape
    Width = 40
    Align = alLeft
  end
  object corner: TPanel
    Left = 100
    Top = 100
    Width = 50
    Height = 50
    Anchors = [akRight, akBottom]
  end
end
)";

class AlignTest : public testing::FormFixture {
protected:
    void SetUp() override {
        RegisterFrameworkClasses();
        form = std::make_unique<TForm>(nullptr);
    }
    std::string BoundsOf(const char* name) {
        return Describe(static_cast<TControl*>(form->FindComponent(name))->BoundsRect());
    }
    void Resize(int clientWidth, int clientHeight) {
        form->SetClientWidth(clientWidth);
        form->SetClientHeight(clientHeight);
        Pump();
    }
    std::unique_ptr<TForm> form;
};

TEST_F(AlignTest, EachAlignmentFillsItsSide) {
    struct Case {
        TAlign align;
        const char* bounds;
    };
    // Each panel starts at 10,20 50x40: alTop keeps height 40 across the full width, alBottom sits
    // at 300 − 40 = 260, alRight at 400 − 50 = 350, alClient fills the area and alNone stays put.
    const Case cases[] = {
        {alNone, "10,20 50x40"}, {alTop, "0,0 400x40"},     {alBottom, "0,260 400x40"},
        {alLeft, "0,0 50x300"},  {alRight, "350,0 50x300"}, {alClient, "0,0 400x300"},
    };
    Resize(400, 300);
    for (const Case& c : cases) {
        auto* panel = new TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(10, 20, 50, 40);
        panel->SetAlign(c.align);
        EXPECT_EQ(Describe(panel->BoundsRect()), c.bounds) << AlignInfo().names[size_t(c.align)];
        delete panel;
    }
}

TEST_F(AlignTest, SeveralChildrenShareTheClientAreaInTheClassicOrder) {
    ReadLayout(*form, layout);
    form->Show();
    Pump();
    struct Expected {
        const char* name;
        const char* before;
        const char* after; // with the client 500 by 400 and upperTop hidden
    };
    // Before: the tops take 20 + 30 = 50 and bottom starts at 300 − 25 = 275, so left and right
    // span 225 and fill is 400 − 40 − 60 = 300 wide; after, lowerTop moves up to 0.
    const Expected expected[] = {
        {"upperTop", "0,0 400x20", "0,0 400x20"},    {"lowerTop", "0,20 400x30", "0,0 500x30"},
        {"bottom", "0,275 400x25", "0,375 500x25"},  {"left", "0,50 40x225", "0,30 40x345"},
        {"right", "340,50 60x225", "440,30 60x345"}, {"fill", "40,50 300x225", "40,30 400x345"},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(BoundsOf(e.name), e.before) << e.name;
    Resize(500, 400);
    // No Pump follows, so hiding must realign the siblings at once.
    static_cast<TControl*>(form->FindComponent("upperTop"))->Hide();
    for (const Expected& e : expected)
        if (std::string(e.name) != "upperTop")
            EXPECT_EQ(BoundsOf(e.name), e.after) << e.name;
    // Gaps of 400 − 150 = 250 and 300 − 150 = 150 carry to 500 − 250 − 50 = 200 and 400 − 150 − 50
    // = 200.
    EXPECT_EQ(BoundsOf("corner"), "200,200 50x50") << "anchored right and bottom, as the layout says";
}

TEST_F(AlignTest, AnchorsKeepTheDistancesToTheirSidesWhenTheParentResizes) {
    struct Case {
        TAnchors anchors;
        const char* what;
        const char* grown; // the client from 400 by 300 to 500 by 350
    };
    // With no anchor on an axis the panel moves by half the growth: 50 + 100/2 = 100 and 60 + 50/2
    // = 85; both anchors on an axis stretch it to 200 by 130.
    const Case cases[] = {
        {{akLeft, akTop}, "left and top", "50,60 100x80"},
        {{akRight, akBottom}, "right and bottom", "150,110 100x80"},
        {{akLeft, akTop, akRight, akBottom}, "all four", "50,60 200x130"},
        {{akLeft, akRight}, "left and right", "50,85 200x80"},
        {{}, "none", "100,85 100x80"},
    };
    form->Show();
    for (const Case& c : cases) {
        Resize(400, 300);
        auto* panel = new TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(50, 60, 100, 80);
        panel->SetAnchors(c.anchors);
        Resize(500, 350);
        EXPECT_EQ(Describe(panel->BoundsRect()), c.grown) << c.what;
        // 51 by 31 of growth has no whole half, yet going back to 400 by 300 must restore 50,60
        // exactly, so rounding must not build up.
        Resize(451, 331);
        Resize(400, 300);
        EXPECT_EQ(Describe(panel->BoundsRect()), "50,60 100x80")
            << c.what << ": no drift when it shrinks back";
        delete panel;
    }
}

TEST_F(AlignTest, AControlMovedByTheProgramKeepsItsNewDistances) {
    form->Show();
    Resize(400, 300);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(300, 200, 50, 50);
    panel->SetAnchors({akRight, akBottom});
    Resize(450, 320);
    // At 450 by 320 the panel sits at 350,220; moving it to 100 makes its right gap 450 − 150 =
    // 300, so at 500 it goes to 150.
    panel->SetLeft(100);
    Resize(500, 320);
    EXPECT_EQ(Describe(panel->BoundsRect()), "150,220 50x50");
}

} // namespace
} // namespace fundara::framework
