/*
 * Checks, for each regional separator pair, how TAdvEdit paints itself, by reading screen pixels
 * of a form built from the layout below. Each field in the layout carries one painting property
 * and is looked up by name. Each test flushes painting with Show, or with Focus and Pump, before
 * it samples. It then compares pixels against the yellow form, the white face of an ordinary
 * field, the named colours or the platform's system colours. The helpers count or search pixels in
 * a field's client area, map whole-window coordinates to client ones, and ask the edit where a
 * character starts so that the error marker can be found.
 */
#include "AdvEditFormFixture.h"
#include "platform/controls/ControlStyles.h"

#include <algorithm>

namespace fundara::controls::testing {
namespace {

using namespace platform;

// The form is yellow, so that what shows the parent's colour cannot be taken for a field's own.
const char* layout = R"(object Painted: TForm
  Left = 100
  Top = 100
  BorderStyle = bsSingle
  ClientWidth = 300
  ClientHeight = 280
  Color = clYellow
  object start: TAdvEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 21
    TabOrder = 0
  end
  object hint: TAdvEdit
    Left = 8
    Top = 40
    Width = 120
    Height = 21
    EmptyText = 'Enter a load'
    TabOrder = 1
  end
  object marked: TAdvEdit
    Left = 8
    Top = 72
    Width = 120
    Height = 21
    EditType = etFloat
    Text = '12345'
    ErrorMarkerPos = 1
    ErrorMarkerLen = 2
    TabOrder = 2
  end
  object flat: TAdvEdit
    Left = 8
    Top = 104
    Width = 120
    Height = 21
    Flat = True
    FlatLineColor = clRed
    TabOrder = 3
  end
  object soft: TAdvEdit
    Left = 8
    Top = 136
    Width = 120
    Height = 21
    Flat = True
    SoftBorder = True
    FlatLineColor = clBlue
    TabOrder = 4
  end
  object clear: TAdvEdit
    Left = 8
    Top = 168
    Width = 120
    Height = 21
    Transparent = True
    TabOrder = 5
  end
  object framed: TAdvEdit
    Left = 8
    Top = 200
    Width = 120
    Height = 21
    FocusBorderColor = clRed
    TabOrder = 6
  end
  object hovered: TAdvEdit
    Left = 8
    Top = 232
    Width = 120
    Height = 21
    FocusBorder = True
    TabOrder = 7
  end
  object flatHover: TAdvEdit
    Left = 160
    Top = 8
    Width = 120
    Height = 21
    Flat = True
    FocusBorder = True
    TabOrder = 8
  end
end
)";

// The exact pixel values that the layout's red, blue and yellow are expected to paint as; white is
// what an ordinary field's face shows.
const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255), yellow = RGB(255, 255, 0),
               white = RGB(255, 255, 255);

// Every test runs once per RegionalSettings value, and SetUp opens the layout under that setting.
class Painting : public AdvEditForm, public ::testing::WithParamInterface<RegionalSettings> {
protected:
    void SetUp() override { Open(layout, GetParam()); }
    // UpdateWindow paints whatever is pending on the form at once, and Pump then handles the
    // messages that follow, so the pixels are current before anything reads them.
    void Show() {
        UpdateWindow(form->Handle());
        Pump();
    }
    // A pixel of the field's whole window: (0, 0) is the outer corner of its border.
    COLORREF WindowPixel(TAdvEdit& field, int x, int y) {
        // The window rectangle's corner, less the client origin, gives the border's width on each
        // side. With a 2-pixel border, client.x - window.left is 2, so window x 0 becomes client x
        // -2.
        RECT window;
        GetWindowRect(field.Handle(), &window);
        const POINT client = field.ClientToScreen({0, 0});
        return PixelAt(*form, field, x - (client.x - window.left), y - (client.y - window.top));
    }
    // Counts the pixels of one colour in columns fromX up to, but not including, toX over every
    // row. A negative toX means the full client width, so fromX = 30 counts everything from column
    // 30 to the right edge. It calls Show first, so callers need not.
    int CountInClient(TAdvEdit& field, COLORREF colour, int fromX = 0, int toX = -1) {
        Show();
        int count = 0;
        const int right = toX < 0 ? field.ClientWidth() : toX;
        for (int y = 0; y < field.ClientHeight(); ++y)
            for (int x = fromX; x < right; ++x)
                count += PixelAt(*form, field, x, y) == colour;
        return count;
    }
    // Unlike CountInClient, this does not call Show, so the caller must have painted first.
    bool ColumnHas(TAdvEdit& field, int x, COLORREF colour) {
        for (int y = 0; y < field.ClientHeight(); ++y)
            if (PixelAt(*form, field, x, y) == colour)
                return true;
        return false;
    }
    int CharacterEdge(TAdvEdit& field, int character) {
        // EM_POSFROMCHAR packs the character's client position into the result; GET_X_LPARAM takes
        // the signed low word, which is the left edge of the character at that index.
        return GET_X_LPARAM(LPARAM(SendMessage(field.Handle(), EM_POSFROMCHAR, WPARAM(character), 0)));
    }
    // Pumping after SetFocus lets the focus-change handlers and their repaint run before the test
    // samples.
    void Focus(const char* name) {
        Field(name)->SetFocus();
        Pump();
    }
};

// The hint is grey: its darkest pixels are the grey itself, where a value's are black.
TEST_P(Painting, TheEmptyTextShowsInAnEmptyFieldWithoutFocusOnly) {
    TAdvEdit& hint = *Field("hint");
    const COLORREF grey = RGB(128, 128, 128);
    // std::min compares COLORREF values as integers, which puts black below grey (128,128,128) and
    // grey below white. The darkest pixel is therefore black when a value shows, grey when the
    // hint shows, and white on a blank face.
    const auto shown = [&] {
        Show();
        COLORREF darkest = white;
        for (int y = 0; y < hint.ClientHeight(); ++y)
            for (int x = 2; x < hint.ClientWidth(); ++x)
                darkest = std::min(darkest, PixelAt(*form, hint, x, y));
        return darkest;
    };
    EXPECT_EQ(shown(), grey);
    Focus("hint");
    EXPECT_EQ(shown(), white) << "a focused field shows no hint";
    // TypeNumber types the number using the current separator, and Local turns "7.5" into the text
    // the field should then hold.
    TypeNumber("7.5");
    Focus("start");
    EXPECT_EQ(hint.Text(), Local("7.5"));
    // Counting starts at column 30, so greyish pixels at the edges of the value's own glyphs do
    // not count.
    EXPECT_EQ(CountInClient(hint, grey, 30), 0) << "nor does a field with a value, beyond the value";
    // Emptying the text while the field lacks focus brings the hint back.
    hint.SetText("");
    EXPECT_EQ(shown(), grey);
}

TEST_P(Painting, TheErrorMarkerUnderlinesTheMarkedCharactersOnly) {
    TAdvEdit& marked = *Field("marked");
    Show();
    // The marker starts at character 1 and is 2 long, so in "12345" it covers the 2 and the 3,
    // from the left edge of character 1 to the left edge of character 3. The span must be wider
    // than 6 pixels for the column checks to mean anything.
    const int from = CharacterEdge(marked, 1), to = CharacterEdge(marked, 3);
    ASSERT_GT(to - from, 6);
    for (int x = from + 1; x < to; ++x)
        EXPECT_TRUE(ColumnHas(marked, x, red)) << "column " << x;
    // One column of slack at each end allows for the marker's ends falling a pixel off the
    // character edges.
    EXPECT_EQ(CountInClient(marked, red, 0, from - 1), 0) << "nothing under the first character";
    EXPECT_EQ(CountInClient(marked, red, to + 2), 0) << "nothing under the last two";
    // The top ten rows at the middle of the range hold the text, so the marker must lie lower.
    for (int y = 0; y < 10; ++y)
        EXPECT_NE(PixelAt(*form, marked, (from + to) / 2, y), red) << "below the text, row " << y;

    // Position 3 with length 5 reaches past the five characters of the text; the marker is
    // expected to run a little beyond the last character's edge and stop by six pixels past it.
    marked.SetErrorMarkerPos(3);
    marked.SetErrorMarkerLen(5);
    Show();
    const int end = CharacterEdge(marked, 5);
    EXPECT_TRUE(ColumnHas(marked, end + 3, red)) << "a range past the text runs on behind it";
    EXPECT_EQ(CountInClient(marked, red, end + 6), 0);
    EXPECT_EQ(CountInClient(marked, red, 0, CharacterEdge(marked, 3) - 1), 0);

    // While the field has focus it shows no marker at all.
    Focus("marked");
    EXPECT_EQ(CountInClient(marked, red), 0) << "no marker while the field is edited";
}

TEST_P(Painting, AFlatFieldHasNoBorderAndALineAlongItsBottom) {
    TAdvEdit& flat = *Field("flat");
    Show();
    const int width = flat.ClientWidth(), height = flat.ClientHeight();
    // A client width equal to the window's width means the flat field has no non-client border.
    EXPECT_EQ(width, flat.Width()) << "no border";
    // The bottom row carries FlatLineColor, from column 0 on, while the top, the right side and
    // the face show the form's yellow.
    EXPECT_EQ(PixelAt(*form, flat, width / 2, height - 1), red);
    EXPECT_EQ(PixelAt(*form, flat, 0, height - 1), red);
    EXPECT_EQ(PixelAt(*form, flat, width / 2, 0), yellow);
    EXPECT_EQ(PixelAt(*form, flat, width - 1, height / 2), yellow);
    EXPECT_EQ(PixelAt(*form, flat, width - 4, height / 2), yellow) << "in the parent's colour";
    Focus("flat");
    TypeNumber("4");
    Focus("start");
    EXPECT_EQ(PixelAt(*form, flat, width - 4, height / 2), yellow) << "and in it again after being edited";
    EXPECT_EQ(PixelAt(*form, flat, width / 2, height - 1), red);
    // Turning Flat off restores the border: 2 pixels a side, so a width of 120 leaves a client
    // width of 116. The face goes back to white.
    flat.SetFlat(false);
    Show();
    EXPECT_EQ(flat.ClientWidth(), flat.Width() - 4) << "the border is back";
    EXPECT_EQ(PixelAt(*form, flat, flat.ClientWidth() - 4, 5), white) << "so is the colour it had";
}

TEST_P(Painting, ASoftBorderAlsoRunsUpTheRightSide) {
    TAdvEdit& soft = *Field("soft");
    Show();
    const int width = soft.ClientWidth(), height = soft.ClientHeight();
    // The soft border draws FlatLineColor along the bottom row and up the rightmost column,
    // including its top pixel.
    EXPECT_EQ(PixelAt(*form, soft, width / 2, height - 1), blue);
    EXPECT_EQ(PixelAt(*form, soft, width - 1, 0), blue);
    EXPECT_EQ(PixelAt(*form, soft, width - 1, height / 2), blue);
    EXPECT_EQ(PixelAt(*form, soft, 0, height / 2), yellow) << "not up the left side";
    EXPECT_EQ(PixelAt(*form, soft, width / 2, 0), yellow) << "nor along the top";
}

TEST_P(Painting, ATransparentFieldShowsItsParentThrough) {
    TAdvEdit& clear = *Field("clear");
    Show();
    // The transparent field's face shows the yellow form, while the ordinary start field's face at
    // the same point stays white.
    EXPECT_EQ(PixelAt(*form, clear, clear.ClientWidth() - 4, 8), yellow);
    EXPECT_EQ(PixelAt(*form, *Field("start"), Field("start")->ClientWidth() - 4, 8), white);
    Focus("clear");
    TypeNumber("12.5");
    Show();
    EXPECT_EQ(PixelAt(*form, clear, clear.ClientWidth() - 4, 8), yellow) << "also while typed into";
}

TEST_P(Painting, TheFocusBorderColourFramesTheFocusedFieldOnly) {
    TAdvEdit& framed = *Field("framed");
    Show();
    const int right = framed.Width() - 1, bottom = framed.Height() - 1;
    // Without focus, the outer corner is the platform's sunken edge in the button-shadow colour.
    EXPECT_EQ(WindowPixel(framed, 0, 0), GetSysColor(COLOR_BTNSHADOW)) << "the platform's edge";
    Focus("framed");
    Show();
    // With focus, only the outermost ring turns red; the ring inside it keeps the dark-shadow
    // colour.
    EXPECT_EQ(WindowPixel(framed, 0, 0), red);
    EXPECT_EQ(WindowPixel(framed, right, bottom), red);
    EXPECT_EQ(WindowPixel(framed, 1, 1), GetSysColor(COLOR_3DDKSHADOW)) << "one pixel wide";
    Focus("start");
    Show();
    // After the field loses focus, the outer ring returns to the platform's colours: shadow at the
    // top left, highlight at the bottom right.
    EXPECT_EQ(WindowPixel(framed, 0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(WindowPixel(framed, right, bottom), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_P(Painting, TheHoverBorderShowsWhileTheMouseIsOverTheField) {
    TAdvEdit& hovered = *Field("hovered");
    Show();
    // Before the mouse arrives, the inner ring of the border is the platform's dark shadow.
    EXPECT_EQ(WindowPixel(hovered, 1, 1), GetSysColor(COLOR_3DDKSHADOW));
    host.MoveMouse(OnScreen(hovered, 20, 8));
    Pump();
    EXPECT_EQ(WindowPixel(hovered, 0, 0), GetSysColor(COLOR_BTNSHADOW)) << "a sunken outer edge";
    // While the mouse is over the field, the inner ring is the button face, at both the top-left
    // and the bottom-right inner corners.
    EXPECT_EQ(WindowPixel(hovered, 1, 1), GetSysColor(COLOR_BTNFACE)) << "inside it the face colour";
    EXPECT_EQ(WindowPixel(hovered, hovered.Width() - 2, hovered.Height() - 2), GetSysColor(COLOR_BTNFACE));
    // The clock advances before the click, so it counts as a single click.
    host.AdvanceClock(1000);
    ClickAt(hovered, 20, 8);
    Show();
    EXPECT_EQ(GetFocus(), hovered.Handle());
    EXPECT_EQ(WindowPixel(hovered, 1, 1), GetSysColor(COLOR_BTNFACE))
        << "entering repaints the frame, hot still";
    host.MoveMouse(OnScreen(*Field("start"), 20, 8));
    Pump();
    Show();
    // Once the mouse leaves, the focused field goes back to the platform's border.
    EXPECT_EQ(WindowPixel(hovered, 1, 1), GetSysColor(COLOR_3DDKSHADOW)) << "the platform's border again";
}

TEST_P(Painting, AFlatFieldWithAFocusBorderShowsItOnlyWhileHot) {
    TAdvEdit& field = *Field("flatHover");
    Show();
    // A flat field has no non-client border, so its hot frame is drawn inside the client area, and
    // the client corners are sampled.
    const int right = field.ClientWidth() - 1, bottom = field.ClientHeight() - 1;
    EXPECT_EQ(PixelAt(*form, field, 0, bottom), yellow) << "no line: the border blends into the parent";
    EXPECT_EQ(PixelAt(*form, field, 1, 1), yellow);
    host.MoveMouse(OnScreen(field, 20, 8));
    Pump();
    Show();
    // While hot, the frame is sunken: shadow at the top left, highlight at the bottom right, and
    // the button face just inside.
    EXPECT_EQ(PixelAt(*form, field, 0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelAt(*form, field, right, bottom), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(PixelAt(*form, field, 1, 1), GetSysColor(COLOR_BTNFACE));
    host.MoveMouse(OnScreen(*Field("start"), 20, 8));
    Pump();
    Show();
    EXPECT_EQ(PixelAt(*form, field, 0, 0), yellow);
    // Focus alone makes the flat field hot, even with the mouse elsewhere.
    Focus("flatHover");
    Show();
    EXPECT_EQ(PixelAt(*form, field, 1, 1), GetSysColor(COLOR_BTNFACE)) << "the focused field is hot too";
}

// Every test runs once per separator pair, named by SeparatorPairName.
INSTANTIATE_TEST_SUITE_P(Separators, Painting, BothRegionalSeparators(), SeparatorPairName);

} // namespace
} // namespace fundara::controls::testing
