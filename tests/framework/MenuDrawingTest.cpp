/*
 * Checks what the menu machinery paints and shows: entries drawn by item handlers, pictures in the
 * gutter from an image list or an item's own bitmap, image-list bookkeeping and storage, and
 * automatic hotkey letters. Each fixture test builds a TDrawnMenuForm from the embedded layout,
 * adds an image list holding two pictures, shows the form and pumps messages. WithDropDown queues
 * steps as idle callbacks before clicking a bar item, so the steps run inside the menu's own loop,
 * and a final Escape closes it. ScreenPixel reads back from the host's window surfaces, so the
 * colour assertions see what was really painted. Values captured inside steps are checked only
 * after WithDropDown returns.
 */
#include "FormFixture.h"
#include "framework/SysUtils.h"
#include "framework/classes/TClassBuilder.h"
#include "framework/controls/StandardClasses.h"
#include "framework/graphics/TBitmap.h"
#include "framework/graphics/TImageList.h"
#include "framework/layout/LayoutReader.h"
#include "framework/menus/Hotkeys.h"
#include "framework/menus/TMainMenu.h"
#include "framework/menus/TPopupMenu.h"
#include "platform/input/VirtualKeys.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace fundara::framework {
namespace {

using namespace platform;

// Fuchsia is the key colour handed to AddMasked, so a pixel in that colour should show whatever
// lies behind the picture, never fuchsia itself.
constexpr COLORREF red = RGB(220, 0, 0), green = RGB(0, 160, 0), fuchsia = RGB(255, 0, 255);

// The pointer fields are filled by name from the layout objects of the same name; each test
// dereferences them directly.
class TDrawnMenuForm : public TForm {
    FUNDARA_CLASS()
public:
    using TForm::TForm;
    TMainMenu* mainMenu = nullptr;
    TMenuItem* plain = nullptr;
    TMenuItem* checked = nullptr;
    TMenuItem* disabled = nullptr;
    TMenuItem* withRed = nullptr;
    TMenuItem* withGreen = nullptr;
    TMenuItem* withNone = nullptr;
    TMenuItem* greyed = nullptr;
};

// The names given to Field must match the layout's object names, or ReadLayout has nothing to bind
// the pointer to.
FUNDARA_DEFINE_CLASS(TDrawnMenuForm, [] {
    return TClassBuilder<TDrawnMenuForm>("TDrawnMenuForm", &TForm::StaticClass())
        .Field("mainMenu", &TDrawnMenuForm::mainMenu)
        .Field("plain", &TDrawnMenuForm::plain)
        .Field("checked", &TDrawnMenuForm::checked)
        .Field("disabled", &TDrawnMenuForm::disabled)
        .Field("withRed", &TDrawnMenuForm::withRed)
        .Field("withGreen", &TDrawnMenuForm::withGreen)
        .Field("withNone", &TDrawnMenuForm::withNone)
        .Field("greyed", &TDrawnMenuForm::greyed)
        .Build();
})

const char* layout = R"(object Drawn: TDrawnMenuForm
  ClientWidth = 300
  ClientHeight = 200
  Menu = mainMenu
  object mainMenu: TMainMenu
    OwnerDraw = True
    object drawnMenu: TMenuItem
      Caption = '&Drawn'
      object plain: TMenuItem
        Caption = 'Plain'
      end
      object checked: TMenuItem
        Caption = 'Checked'
        Checked = True
      end
      object disabled: TMenuItem
        Caption = 'Disabled'
        Enabled = False
      end
      object line: TMenuItem
        Caption = '-'
      end
    end
    object picturesMenu: TMenuItem
      Caption = '&Pictures'
      object withRed: TMenuItem
        Caption = 'Red'
        ImageIndex = 0
      end
      object withGreen: TMenuItem
        Caption = 'Green'
        ImageIndex = 1
      end
      object withNone: TMenuItem
        Caption = 'None'
      end
      object greyed: TMenuItem
        Caption = 'Greyed'
        ImageIndex = 0
        Enabled = False
      end
    end
  end
end
)";

// Two 16-pixel pictures, red and green, each with its top-left pixel in the masked colour.
std::unique_ptr<TBitmap> twoPictures() {
    // A 32-by-16 strip, so an image list of 16-pixel pictures splits it into index 0 (red) and
    // index 1 (green), matching the layout's ImageIndex values.
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(32, 16);
    // Columns 0 to 15 are red and 16 to 31 green; x % 16 == 0 with y == 0 picks (0,0) and (16,0),
    // the top-left pixel of each picture, for fuchsia.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            bitmap->Pixels().SetColor(x, y, x % 16 == 0 && y == 0 ? fuchsia : x < 16 ? red : green);
    return bitmap;
}

// One call of an OnAdvancedDrawItem handler as Record logs it: item name, rectangle in the popup's
// client coordinates, and draw state.
struct Drawn {
    std::string item;
    RECT rect;
    TOwnerDrawState state;
};

class MenuDrawingTest : public testing::FormFixture {
protected:
    // Classes are registered before ReadLayout so the layout's class names resolve; showing and
    // pumping makes the window and menu bar exist before any test asks for handles.
    void SetUp() override {
        RegisterFrameworkClasses();
        TClassRegistry::Instance().Register(TDrawnMenuForm::StaticClass());
        form = std::make_unique<TDrawnMenuForm>(nullptr);
        ReadLayout(*form, layout);
        // The form is passed as owner, and the fixture keeps only this raw pointer, which it never
        // deletes.
        images = new TImageList(form.get());
        // The temporary bitmap from twoPictures lives only until the end of this statement, so
        // AddMasked must take its pixels during the call.
        images->AddMasked(twoPictures().get(), TColor(fuchsia));
        form->Show();
        Pump();
    }
    HWND Window() { return form->Handle(); }
    // Returns the screen rectangle of an entry in drop-down barIndex; it only succeeds while that
    // drop-down is open, otherwise the expectation fails and an all-zero rectangle comes back.
    RECT Entry(int barIndex, int index) {
        RECT rect{};
        EXPECT_TRUE(GetMenuItemRect(Window(), GetSubMenu(GetMenu(Window()), barIndex), UINT(index), &rect));
        return rect;
    }
    // Finds the top-level window under the point (the drop-down is its own root window) and reads
    // that window's surface, subtracting the surface's top-left to turn screen into surface
    // coordinates.
    COLORREF ScreenPixel(POINT screen) {
        const HWND root = GetAncestor(WindowFromPoint(screen), GA_ROOT);
        const auto* surface = host.SurfaceOf(root);
        return surface->pixels.ColorAt(screen.x - surface->bounds.left, screen.y - surface->bounds.top);
    }
    // Opens the drop-down of a bar item with the mouse; the steps run while it is open, in turn,
    // each once the menu has taken in the input before it. The menu is closed afterwards.
    void WithDropDown(int barIndex, std::vector<std::function<void()>> steps) {
        // Steps must be queued before the click, because the click enters the menu loop and only
        // idle callbacks run inside it; the Escape queued last lets that loop end.
        for (auto& step : steps)
            host.WhenIdle(step);
        host.WhenIdle([this] { host.TypeKey(VK_ESCAPE); });
        RECT bar{};
        GetMenuItemRect(Window(), GetMenu(Window()), UINT(barIndex), &bar);
        // Clicks the middle of the bar item; for example a bar rectangle of {10, 0, 50, 20} gives
        // the point (30, 10).
        host.Click({(bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2});
        Pump();
    }
    // Each draw is logged and the entry filled with one colour per selection state, so a later
    // pixel read tells which state was painted. The handler keeps a reference to drawn, so the
    // vector must outlive the menu's drawing, as the locals in the test body do.
    void Record(TMenuItem* item, std::vector<Drawn>& drawn, COLORREF unselected, COLORREF selected) {
        item->OnAdvancedDrawItem = [&drawn, unselected, selected](TObject* Sender, TCanvas* Canvas,
                                                                  const RECT& Rect, TOwnerDrawState State) {
            // The logged name is the component name from the layout (for example "plain"), not the
            // caption.
            drawn.push_back({static_cast<TComponent*>(Sender)->Name(), Rect, State});
            Canvas->Brush()->SetColor(TColor(State.Contains(odSelected) ? selected : unselected));
            Canvas->FillRect(Rect);
        };
    }
    std::unique_ptr<TDrawnMenuForm> form;
    TImageList* images = nullptr;
};

TEST_F(MenuDrawingTest, OwnerDrawnEntriesAreMeasuredAndDrawnByTheirItemsHandlers) {
    std::vector<Drawn> drawn;
    int measured = 0;
    // The check shows the handler receives the framework's own measure first, wider than the
    // caption text, before it overrides it with 150 by 30.
    form->plain->OnMeasureItem = [&](TObject*, TCanvas* Canvas, int& Width, int& Height) {
        ++measured;
        EXPECT_GT(Width, Canvas->TextWidth("Plain")) << "the framework's own size comes first";
        Width = 150;
        Height = 30;
    };
    Record(form->plain, drawn, RGB(200, 0, 0), RGB(0, 0, 200));
    Record(form->checked, drawn, RGB(0, 200, 0), RGB(0, 0, 200));
    Record(form->disabled, drawn, RGB(0, 200, 200), RGB(0, 0, 200));
    RECT plain{}, separator{};
    POINT popupOrigin{};
    COLORREF plainBefore = 0, plainHovered = 0, checkedPixel = 0;
    size_t drawsBeforeHover = 0;
    // The first step records rectangles, the popup origin, the unhovered pixel and the draw count,
    // then hovers; the second runs only after the menu has taken in that move, so it sees the
    // entry redrawn as selected.
    WithDropDown(0, {[&] {
                         plain = Entry(0, 0);
                         separator = Entry(0, 3);
                         const POINT centre{(plain.left + plain.right) / 2, (plain.top + plain.bottom) / 2};
                         // ClientToScreen on {0, 0} of the popup window gives its client origin on
                         // screen; for example origin (400, 120) with a drawn left of 3 must equal
                         // an entry left of 403.
                         ClientToScreen(WindowFromPoint(centre), &popupOrigin);
                         plainBefore = ScreenPixel(centre);
                         drawsBeforeHover = drawn.size();
                         host.MoveMouse(centre);
                     },
                     [&] {
                         plainHovered = ScreenPixel({plain.left + 5, plain.top + 5});
                         const RECT checkedRow = Entry(0, 1);
                         checkedPixel = ScreenPixel({checkedRow.left + 5, checkedRow.top + 5});
                     }});
    // One measure call means opening and hovering together asked for this entry's size only once.
    EXPECT_EQ(measured, 1);
    EXPECT_EQ(plain.Height(), 30);
    // The entry may come out wider than the 150 asked for, so only a lower bound is checked.
    EXPECT_GE(plain.Width(), 150);
    EXPECT_EQ(separator.Height(), 9) << "a separator without handlers keeps the menu's own height";

    // The first three draws come before hovering, one per entry with a Record handler, in menu
    // order; the separator has no handler and is not logged.
    ASSERT_GE(drawsBeforeHover, 3u);
    struct Row {
        const char* item;
        TOwnerDrawState state;
    };
    // A disabled entry is reported with both odGrayed and odDisabled, and the plain one with an
    // empty state.
    const Row rows[] = {{"plain", {}}, {"checked", {odChecked}}, {"disabled", {odGrayed, odDisabled}}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(drawn[i].item, rows[i].item);
        EXPECT_EQ(drawn[i].state, rows[i].state) << rows[i].item;
    }
    const RECT& plainDrawn = drawn[0].rect;
    EXPECT_EQ(plainDrawn.left + popupOrigin.x, plain.left)
        << "the rectangle is the entry's, in the popup's client";
    EXPECT_EQ(plainDrawn.top + popupOrigin.y, plain.top);
    EXPECT_EQ(plainDrawn.Width(), plain.Width());
    EXPECT_EQ(plainDrawn.Height(), 30);

    // Searches backwards for the last draw of plain; the distance from rend is its 1-based
    // position, for example index 3 of 5 gives 4.
    const auto lastOfPlain =
        std::find_if(drawn.rbegin(), drawn.rend(), [](const Drawn& d) { return d.item == "plain"; });
    ASSERT_LT(size_t(drawn.rend() - lastOfPlain), drawn.size() + 1);
    // With three draws before hovering, a last plain draw at position 4 or later proves hovering
    // drew it again.
    EXPECT_GT(size_t(drawn.rend() - lastOfPlain), drawsBeforeHover) << "hovering draws the entry again";
    EXPECT_TRUE(lastOfPlain->state.Contains(odSelected));
    // Before hovering the entry shows the unselected red, after hovering the selected blue, while
    // the checked row keeps its own unselected green.
    EXPECT_EQ(plainBefore, RGB(200, 0, 0));
    EXPECT_EQ(plainHovered, RGB(0, 0, 200));
    EXPECT_EQ(checkedPixel, RGB(0, 200, 0));
}

TEST_F(MenuDrawingTest, AnItemsPictureFromTheImageListShowsLeftOfItsCaption) {
    form->mainMenu->SetImages(images);
    form->mainMenu->SetOwnerDraw(false); // pictures alone make the framework draw the entries
    struct Row {
        const char* item;
        int entry;
        bool picture;
        COLORREF centre; // of the picture's square
    };
    // The menu's system colour is what a masked pixel, or a row without a picture, should show.
    const COLORREF menu = GetSysColor(COLOR_MENU);
    // The greyed row has no exact centre colour (0 skips the check), and its grey is tested
    // separately below.
    const Row rows[] = {{"withRed", 0, true, red},
                        {"withGreen", 1, true, green},
                        {"withNone", 2, false, menu},
                        {"greyed", 3, true, 0}};
    std::vector<RECT> entries(std::size(rows));
    std::vector<COLORREF> centres(std::size(rows)), corners(std::size(rows)), captions(std::size(rows));
    WithDropDown(1, {[&] {
                     for (size_t i = 0; i < std::size(rows); ++i) {
                         const RECT r = Entry(1, rows[i].entry);
                         entries[i] = r;
                         // The picture square starts 3 pixels in and is centred vertically; for a
                         // 22-pixel row y is top + 3, the centre is (x + 8, y + 8) and the corner
                         // (x, y) is the masked pixel.
                         const int x = r.left + 3,
                                   y = r.top + (r.Height() - 16) / 2; // the 16-pixel square in the gutter
                         centres[i] = ScreenPixel({x + 8, y + 8});
                         corners[i] = ScreenPixel({x, y});
                     }
                 }});
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        // Each row must be tall enough for the 16-pixel picture plus 4 pixels.
        EXPECT_GE(entries[i].Height(), 16 + 4) << row.item << ": the row holds the picture";
        if (row.centre)
            EXPECT_EQ(centres[i], row.centre) << row.item;
        EXPECT_EQ(corners[i], menu) << row.item << ": the masked pixel shows the menu behind";
    }
    // The disabled picture must come out as a neutral grey (equal red, green and blue) distinct
    // from the menu colour.
    const COLORREF grey = centres[3];
    EXPECT_TRUE(GetRValue(grey) == GetGValue(grey) && GetGValue(grey) == GetBValue(grey) && grey != menu)
        << "a disabled item's picture is grey, not " << std::hex << grey;
}

TEST_F(MenuDrawingTest, AnItemsOwnBitmapShowsWhenTheListHasNoPictureForIt) {
    // withNone has no ImageIndex, so its own bitmap is the only picture it can show.
    form->withNone->Bitmap()->LoadFromPixels(twoPictures()->Pixels());
    form->mainMenu->SetOwnerDraw(false);
    COLORREF left = 0, right = 0;
    WithDropDown(1, {[&] {
                     const RECT r = Entry(1, 2);
                     const int y = r.top + (r.Height() - 16) / 2;
                     // Offsets 3 and 12 inside the 16-pixel square fall on bitmap columns about 6
                     // and 24 when the 32 columns are halved, red and green respectively.
                     left = ScreenPixel({r.left + 3 + 3, y + 8});
                     right = ScreenPixel({r.left + 3 + 12, y + 8});
                 }});
    EXPECT_EQ(left, red) << "the 32-pixel bitmap is squeezed into the 16-pixel square";
    EXPECT_EQ(right, green);
}

// Each row runs one action, then checks its return value, the list's count and the running total
// of OnChange calls.
TEST(TImageList, AddsCountsAndAnnouncesChanges) {
    TImageList list(nullptr);
    int changes = 0;
    list.OnChange = [&](TObject*) { ++changes; };
    const auto pictures = twoPictures();
    struct Row {
        const char* step;
        std::function<int()> act;
        int answer;
        int count;
        int changes;
    };
    TBitmap narrow;
    narrow.SetSize(8, 16);
    // Adding the 32-pixel strip returns its first index 0 and makes two pictures in one change;
    // AddMasked then returns 2. An 8-pixel bitmap or none returns -1 without a change. The comma
    // operator turns void calls into 0 for the table; SetWidth(8) empties the list, SetSize(8, 16)
    // repeats the size without a change, and the narrow bitmap then fits as index 0.
    const Row rows[] = {
        {"two pictures from a 32-pixel strip", [&] { return list.Add(pictures.get(), nullptr); }, 0, 2, 1},
        {"two more, masked", [&] { return list.AddMasked(pictures.get(), TColor(fuchsia)); }, 2, 4, 2},
        {"a bitmap narrower than a picture", [&] { return list.Add(&narrow, nullptr); }, -1, 4, 2},
        {"no bitmap", [&] { return list.Add(nullptr, nullptr); }, -1, 4, 2},
        {"a new size empties the list", [&] { return list.SetWidth(8), 0; }, 0, 0, 3},
        {"the same size again changes nothing", [&] { return list.SetSize(8, 16), 0; }, 0, 0, 3},
        {"now the narrow bitmap fits", [&] { return list.Add(&narrow, nullptr); }, 0, 1, 4},
        {"clearing", [&] { return list.Clear(), 0; }, 0, 0, 5},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.act(), row.answer) << row.step;
        EXPECT_EQ(list.Count(), row.count) << row.step;
        EXPECT_EQ(changes, row.changes) << row.step;
    }
    // A zero height is rejected with an exception rather than accepted.
    EXPECT_THROW(list.SetHeight(0), Exception);
}

// Stores the list's Data() as hex in a layout's Bitmap property, reads it back, and compares
// drawings of both pictures, enabled and disabled, on a background of RGB(1, 2, 3) that no picture
// pixel uses.
TEST(TImageList, AStoredLayoutKeepsThePicturesAndTheirMasks) {
    RegisterFrameworkClasses();
    TImageList original(nullptr);
    original.AddMasked(twoPictures().get(), TColor(fuchsia));
    std::string hex;
    for (const uint8_t byte : original.Data()) {
        char digits[3];
        // Each byte becomes two upper-case hex digits, for example 10 becomes "0A"; the 3-char
        // buffer holds them and the terminator.
        std::snprintf(digits, sizeof digits, "%02X", byte);
        hex += digits;
    }
    const std::string text =
        "object images: TImageList\n  Width = 16\n  Height = 16\n  Bitmap = {" + hex + "}\nend\n";
    std::unique_ptr<TComponent> read(CreateFromLayout(text, nullptr));
    auto* images = dynamic_cast<TImageList*>(read.get());
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(images->Count(), 2);
    for (bool enabled : {true, false}) {
        TBitmap expected, actual;
        for (TBitmap* target : {&expected, &actual}) {
            target->SetSize(32, 16);
            target->Canvas()->Brush()->SetColor(TColor(RGB(1, 2, 3)));
            target->Canvas()->FillRect({0, 0, 32, 16});
        }
        for (int i = 0; i < 2; ++i) {
            original.Draw(*expected.Canvas(), i * 16, 0, i, enabled);
            images->Draw(*actual.Canvas(), i * 16, 0, i, enabled);
        }
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(actual.Pixels().ColorAt(x, y), expected.Pixels().ColorAt(x, y))
                    << "at " << x << "," << y << (enabled ? "" : " disabled");
        // Pixel (0, 0) was fuchsia in the source, so seeing the background there shows the mask
        // survived storage.
        EXPECT_EQ(actual.Pixels().ColorAt(0, 0), RGB(1, 2, 3)) << "the mask came back too";
    }
    // The read-back list must store the very same bytes it was given.
    EXPECT_EQ(images->Data(), original.Data());
}

// Each caption gets the first letter no sibling already uses, upper and lower case counting as
// one: "a" after "A" gets none, while "Ab" takes b. An existing & is kept ("E&xit" holds x, so
// Export takes E and Edit takes d), "-" and "&&" are left alone, digits count as letters, and an
// empty list stays empty.
TEST(AutoHotkeys, EveryCaptionGetsALetterNoSiblingUses) {
    struct Row {
        std::vector<std::string> captions;
        std::vector<std::string> shown;
    };
    const Row rows[] = {
        {{"Open", "Save", "Save As"}, {"&Open", "&Save", "Save &As"}},
        {{"Copy", "Cut", "Paste", "Close"}, {"&Copy", "C&ut", "&Paste", "C&lose"}},
        {{"E&xit", "Export", "Edit"}, {"E&xit", "&Export", "E&dit"}},
        {{"-", "Print", "-", "Preview"}, {"-", "&Print", "-", "P&review"}},
        {{"A", "a", "Ab"}, {"&A", "a", "A&b"}},
        {{"Fish && Chips", "Fresh"}, {"&Fish && Chips", "F&resh"}},
        {{"1st", "2nd"}, {"&1st", "&2nd"}},
        {{}, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(WithHotkeys(row.captions), row.shown) << (row.captions.empty() ? "" : row.captions[0]);
}

TEST_F(MenuDrawingTest, AutomaticHotkeysAreAddedWhenShownUnlessAMenuOrItemIsManual) {
    form->mainMenu->SetOwnerDraw(false);
    // withRed becomes "Reset" so its R, and Greyed's taken G and r, make the choices visible.
    form->withRed->SetCaption("Reset");
    // Opens drop-down barIndex and returns its entries' texts as the platform menu holds them,
    // hotkeys included.
    auto shownCaptions = [&](int barIndex) {
        std::vector<std::string> texts;
        WithDropDown(barIndex, {[&] {
                         const HMENU drop = GetSubMenu(GetMenu(Window()), barIndex);
                         for (int i = 0; i < GetMenuItemCount(drop); ++i) {
                             char text[64] = "";
                             GetMenuString(drop, UINT(i), text, sizeof text, MF_BYPOSITION);
                             texts.push_back(text);
                         }
                     }});
        return texts;
    };
    // Reset takes R, Green G and None N; Greyed finds G and r taken and falls to e.
    EXPECT_EQ(shownCaptions(1), (std::vector<std::string>{"&Reset", "&Green", "&None", "Gr&eyed"}));
    // Items(1) is the Pictures bar item; the caption is set back to bare text before each showing,
    // so the reading reflects only the current setting.
    form->Menu()->Items()->Items(1)->SetAutoHotkeys(maManual);
    form->withRed->SetCaption("Reset");
    EXPECT_EQ(shownCaptions(1), (std::vector<std::string>{"Reset", "&Green", "&None", "Gr&eyed"}))
        << "a manual item leaves its drop-down's captions alone";
    form->Menu()->Items()->Items(1)->SetAutoHotkeys(maParent);
    form->mainMenu->SetAutoHotkeys(maManual);
    form->withRed->SetCaption("Reset");
    EXPECT_EQ(shownCaptions(1)[0], "Reset") << "and so does a manual menu";
}

} // namespace
} // namespace fundara::framework
