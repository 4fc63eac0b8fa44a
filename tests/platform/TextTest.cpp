/*
 * Tests text drawing by rendering onto a white canvas and checking pixels against measured
 * extents. TextCanvas selects a user-interface font into the canvas's device context with a
 * transparent background and restores the old font when destroyed; its Draw clears to white, calls
 * DrawText and hands back the pixels. inkBox finds the area of non-white pixels, so drawings can
 * be compared with DT_CALCRECT rectangles and text widths, and shifted moves a reference drawing
 * so an aligned drawing can be checked as a pure translation of it. Font tests check which family
 * each face name maps to, the line metrics and the widths of labels used by the layout.
 */
#include "DrawingFixture.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/SystemParameters.h"
#include "platform/gdi/Text.h"

#include <cstring>

namespace fundara::platform {
namespace {

using testing::Canvas;

// Builds height rows of width '.' characters, the form Canvas is built from here.
std::vector<std::string> blank(int width, int height) {
    return std::vector<std::string>(size_t(height), std::string(size_t(width), '.'));
}

// The smallest rectangle holding every pixel that is not white.
RECT inkBox(const Bitmap& bitmap) {
    // Starts inverted, left at the full width and right at 0, so the first ink pixel sets all four
    // edges; with no ink the right edge stays 0, which the last test relies on.
    RECT box{bitmap.Width(), bitmap.Height(), 0, 0};
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.ColorAt(x, y) != RGB(255, 255, 255))
                box = RECT{std::min(box.left, LONG(x)), std::min(box.top, LONG(y)), std::max(box.right, LONG(x + 1)),
                           std::max(box.bottom, LONG(y + 1))};
    return box;
}

// Pixels moved past an edge are dropped and uncovered ones stay white, matching a drawing made dx,
// dy further on within the same canvas.
Bitmap shifted(const Bitmap& bitmap, int dx, int dy) {
    Bitmap result(bitmap.Width(), bitmap.Height(), PixelFormat::Bits32, PixelFromColor(RGB(255, 255, 255)));
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (result.Contains(x + dx, y + dy))
                result.Set(x + dx, y + dy, bitmap.At(x, y));
    return result;
}

// A canvas with a font of the user interface selected and a transparent background.
class TextCanvas : public Canvas {
public:
    explicit TextCanvas(int width = 200, int height = 40, LONG weight = FW_NORMAL, const char* face = "Tahoma")
        : Canvas(blank(width, height)) {
        LOGFONT logFont = UserInterfaceLogFont(weight);
        // Only the face name changes; size and weight stay those of the user-interface font, so
        // faces are compared at the same height.
        std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
        font_ = CreateFontIndirect(&logFont);
        // The old object is kept so the destructor can put it back before deleting the font, since
        // a font still selected into a DC should not be deleted.
        previous_ = SelectObject(Dc(), font_);
        // Transparent mode leaves everything but glyph pixels white, so inkBox measures the glyphs
        // alone.
        SetBkMode(Dc(), TRANSPARENT);
    }
    ~TextCanvas() {
        SelectObject(Dc(), previous_);
        DeleteObject(font_);
    }
    int Width(const std::string& text) {
        SIZE size;
        GetTextExtentPoint32(Dc(), text.c_str(), int(text.size()), &size);
        return int(size.cx);
    }
    TEXTMETRIC Metrics() {
        TEXTMETRIC metrics;
        GetTextMetrics(Dc(), &metrics);
        return metrics;
    }
    // Clearing first keeps earlier drawings out of each comparison; the Bitmap is returned by
    // value, so later Draw calls leave one already kept unchanged.
    Bitmap Draw(const std::string& text, RECT rect, UINT format) {
        Pixels().Fill(PixelFromColor(RGB(255, 255, 255)));
        // A length of -1 makes DrawText read up to the terminating null.
        DrawText(Dc(), text.c_str(), -1, &rect, format);
        return Pixels();
    }

private:
    HFONT font_;
    HGDIOBJ previous_;
};

// Asks for a face and reads back the name actually selected, showing which installed family the
// request maps to.
std::string faceOf(const char* requested) {
    TextCanvas canvas(4, 4, FW_NORMAL, requested);
    char name[64];
    GetTextFace(canvas.Dc(), sizeof name, name);
    return name;
}

TEST(Fonts, UserInterfaceFacesMapToTheCondensedFamilyAndArialToItsMetricTwin) {
    EXPECT_EQ(faceOf("Tahoma"), "DejaVu Sans Condensed");
    EXPECT_EQ(faceOf("MS Sans Serif"), "DejaVu Sans Condensed");
    EXPECT_EQ(faceOf("ms shell dlg"), "DejaVu Sans Condensed");
    EXPECT_EQ(faceOf("Arial"), "Liberation Sans");
}

TEST(Fonts, LineHeightComesFromTheWinMetricsAndPositiveHeightsAreCells) {
    TextCanvas canvas;
    const TEXTMETRIC metrics = canvas.Metrics();
    // 8 point at 96 pixels per inch: an 11-pixel em on a 13-pixel line, as the designed layout has.
    EXPECT_EQ(metrics.tmHeight, 13);
    EXPECT_EQ(metrics.tmAscent + metrics.tmDescent, metrics.tmHeight);
    EXPECT_EQ(metrics.tmInternalLeading, 2);
    // A positive height asks for a 13-pixel cell, so it must give the same line height and ascent
    // as the 8-point font whose line is 13.
    HFONT cell = CreateFont(13, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Tahoma");
    HGDIOBJ previous = SelectObject(canvas.Dc(), cell);
    EXPECT_EQ(canvas.Metrics().tmHeight, 13);
    EXPECT_EQ(canvas.Metrics().tmAscent, metrics.tmAscent);
    SelectObject(canvas.Dc(), previous);
    DeleteObject(cell);
}

// The widths measured for the chosen family in the host notes, within two pixels.
TEST(Fonts, DesignedLabelsKeepTheirMeasuredWidths) {
    struct Label {
        const char* text;
        LONG weight;
        int width;
    };
    const Label labels[] = {{"Equivalent overall F.S.", FW_BOLD, 125}, {"Undrained strength", FW_NORMAL, 94},
                            {"Eff. friction angle", FW_NORMAL, 82},    {"Bulk unit weight", FW_NORMAL, 80},
                            {"Calculation results", FW_NORMAL, 91},    {"Design Approach", FW_NORMAL, 83},
                            {"1233", FW_NORMAL, 24},                   {"2.90", FW_NORMAL, 21}};
    for (const Label& label : labels) {
        TextCanvas canvas(4, 4, label.weight);
        EXPECT_NEAR(canvas.Width(label.text), label.width, 2) << label.text;
    }
    TextCanvas bold(200, 20, FW_BOLD);
    RECT rect{16, 0, 300, 20};
    // The label starts at x 16 and its ink must end before x 168.
    EXPECT_LT(inkBox(bold.Draw("Equivalent overall F.S.", rect, DT_SINGLELINE)).right, 168)
        << "the bold label must end before the next column";
}

TEST(Fonts, NonClientMetricsNameBoldCaptionsAndRegularMessageFonts) {
    NONCLIENTMETRICS metrics;
    // A size of 4 is too small for the structure, so the call must fail before cbSize is set
    // properly.
    metrics.cbSize = 4;
    EXPECT_EQ(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, &metrics, 0), FALSE) << "cbSize must be set";
    metrics.cbSize = sizeof metrics;
    ASSERT_EQ(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0), TRUE);
    EXPECT_EQ(metrics.lfCaptionFont.lfWeight, FW_BOLD);
    EXPECT_EQ(metrics.lfMessageFont.lfWeight, FW_NORMAL);
    HFONT caption = CreateFontIndirect(&metrics.lfCaptionFont);
    TextCanvas canvas;
    const int regular = canvas.Width("Fundara");
    HGDIOBJ previous = SelectObject(canvas.Dc(), caption);
    EXPECT_GT(canvas.Width("Fundara"), regular);
    // A caption font taller than the reported caption height would not fit the bar.
    EXPECT_LE(canvas.Metrics().tmHeight, metrics.iCaptionHeight) << "the caption text fits its bar";
    SelectObject(canvas.Dc(), previous);
    DeleteObject(caption);
}

TEST(Text, ExtentsGrowWithTheText) {
    TextCanvas canvas;
    EXPECT_EQ(canvas.Width(""), 0);
    int previous = 0;
    // Each string adds a character, so each width must be strictly larger than the last.
    for (const std::string text : {"W", "Wi", "Wid", "Wide", "Wider text"}) {
        const int width = canvas.Width(text);
        EXPECT_GT(width, previous) << text;
        previous = width;
    }
    SIZE size;
    GetTextExtentPoint32(canvas.Dc(), "x", 1, &size);
    // The extent's height is the full line height, not just the height of the glyph.
    EXPECT_EQ(size.cy, canvas.Metrics().tmHeight);
    EXPECT_GT(TextCanvas(4, 4, FW_BOLD).Width("Bold text"), canvas.Width("Bold text"));
}

TEST(Text, CalcRectAgreesWithDrawing) {
    TextCanvas canvas;
    for (const std::string text : {"Calculation results", "gjpqy", "Two\nlines"}) {
        // An empty rectangle at (5, 3) is grown by DT_CALCRECT from that corner, the same corner
        // the drawing below starts from.
        RECT calc{5, 3, 5, 3};
        const int height = DrawText(canvas.Dc(), text.c_str(), -1, &calc, DT_CALCRECT);
        const RECT ink = inkBox(canvas.Draw(text, RECT{5, 3, 200, 40}, DT_LEFT | DT_TOP));
        EXPECT_EQ(height, calc.bottom - calc.top) << text;
        // One pixel of overhang is allowed at the left and right edges.
        EXPECT_GE(ink.left, calc.left - 1) << text;
        EXPECT_LE(ink.right, calc.right + 1) << text;
        EXPECT_GE(ink.top, calc.top) << text;
        EXPECT_LE(ink.bottom, calc.bottom) << text;
        // Ink covering more than half the computed width catches a rectangle far wider than the
        // text.
        EXPECT_GT(ink.right - ink.left, (calc.right - calc.left) / 2) << text;
    }
    RECT oneLine{0, 0, 0, 0};
    // With DT_SINGLELINE the returned height is one 13-pixel line.
    EXPECT_EQ(DrawText(canvas.Dc(), "Calculation results", -1, &oneLine, DT_CALCRECT | DT_SINGLELINE), 13);
    EXPECT_EQ(oneLine.right, canvas.Width("Calculation results"));
}

// Each alignment draws exactly the top-left drawing moved by where the flags put the text.
TEST(Text, AlignmentMovesTheDrawingWhereTheFlagsSay) {
    TextCanvas canvas(120, 40);
    const std::string text = "Design Approach";
    const RECT rect{10, 5, 110, 36};
    const int width = canvas.Width(text), height = canvas.Metrics().tmHeight;
    const Bitmap reference = canvas.Draw(text, rect, DT_SINGLELINE);
    struct Case {
        UINT format;
        int dx;
        int dy;
    };
    // The rectangle is 100 wide (10 to 110) and 31 tall (5 to 36), so right alignment moves by 100
    // - width and bottom alignment by 31 - height; without DT_SINGLELINE, DT_BOTTOM moves nothing,
    // so the last row has dy 0.
    const Case cases[] = {
        {DT_SINGLELINE | DT_RIGHT, 100 - width, 0},
        {DT_SINGLELINE | DT_CENTER, (100 - width) / 2, 0},
        {DT_SINGLELINE | DT_BOTTOM, 0, 31 - height},
        {DT_SINGLELINE | DT_VCENTER | DT_CENTER, (100 - width) / 2, (31 - height) / 2},
        {DT_RIGHT | DT_BOTTOM, 100 - width, 0},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(canvas.Draw(text, rect, c.format) == shifted(reference, c.dx, c.dy)) << std::hex << c.format;
    RECT copy = rect;
    // With DT_BOTTOM the return value runs from the rectangle's top to the text's bottom, here the
    // whole 31 rows.
    EXPECT_EQ(DrawText(canvas.Dc(), text.c_str(), -1, &copy, DT_SINGLELINE | DT_BOTTOM), 31);
}

TEST(Text, EllipsisFitsTheWidthAndDrawingStaysInside) {
    TextCanvas canvas(200, 20);
    const std::string text = "Equivalent overall factor of safety";
    for (const int width : {20, 45, 80, 120}) {
        RECT calc{0, 0, width, 13};
        DrawText(canvas.Dc(), text.c_str(), -1, &calc, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
        EXPECT_LE(calc.right, width);
        // Losing more than the width of 'W...' would mean more was cut than needed to fit.
        EXPECT_GT(calc.right, width - canvas.Width("W..."));
        const RECT ink = inkBox(canvas.Draw(text, RECT{0, 0, width, 13}, DT_SINGLELINE | DT_END_ELLIPSIS));
        EXPECT_LE(ink.right, width);
    }
    RECT roomy{0, 0, 500, 13};
    DrawText(canvas.Dc(), text.c_str(), -1, &roomy, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
    // With 500 pixels the text fits, so no characters give way to the ellipsis.
    EXPECT_EQ(roomy.right, canvas.Width(text)) << "text that fits keeps all its characters";
}

TEST(Text, WordBreakingKeepsLinesWithinTheWidth) {
    TextCanvas canvas;
    // Two pixels more than 'one two' lets one 'one two' fit per line, so four words make exactly
    // two lines.
    const int width = canvas.Width("one two") + 2;
    RECT calc{0, 0, width, 0};
    const int height = DrawText(canvas.Dc(), "one two one two", -1, &calc, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(height, 2 * canvas.Metrics().tmHeight);
    EXPECT_LE(calc.right, width);
    RECT single{0, 0, width, 0};
    EXPECT_EQ(DrawText(canvas.Dc(), "one two three four", -1, &single, DT_CALCRECT | DT_SINGLELINE),
              canvas.Metrics().tmHeight);
    RECT narrow{0, 0, 3, 0};
    // A 3-pixel limit cannot split a single word, so the rectangle widens to the whole word.
    DrawText(canvas.Dc(), "unbreakable", -1, &narrow, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(narrow.right, canvas.Width("unbreakable")) << "a long word stays whole";
}

TEST(Text, PrefixMarksAreUnderlinedAndTakeNoRoom) {
    TextCanvas canvas(80, 20);
    RECT calc{0, 0, 0, 0};
    DrawText(canvas.Dc(), "&File", -1, &calc, DT_CALCRECT);
    EXPECT_EQ(calc.right, canvas.Width("File"));
    calc = RECT{};
    DrawText(canvas.Dc(), "&File", -1, &calc, DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(calc.right, canvas.Width("&File"));
    calc = RECT{};
    DrawText(canvas.Dc(), "A&&B", -1, &calc, DT_CALCRECT);
    EXPECT_EQ(calc.right, canvas.Width("A&B"));

    const RECT rect{0, 0, 80, 20};
    const Bitmap marked = canvas.Draw("&File", rect, DT_SINGLELINE);
    const Bitmap hidden = canvas.Draw("&File", rect, DT_SINGLELINE | DT_HIDEPREFIX);
    // The text starts at row 0, so the underline row is one below the baseline.
    const int underline = canvas.Metrics().tmAscent + 1;
    // Outside the underline row, marked and hidden drawings must match pixel for pixel.
    for (int y = 0; y < marked.Height(); ++y)
        for (int x = 0; x < marked.Width(); ++x)
            if (y != underline)
                ASSERT_EQ(marked.At(x, y), hidden.At(x, y)) << x << "," << y;
    EXPECT_EQ(marked.ColorAt(1, underline), RGB(0, 0, 0));
    // Just past the width of 'F' the underline row is white, so the mark spans only the prefixed
    // letter.
    EXPECT_EQ(marked.ColorAt(canvas.Width("F") + 1, underline), RGB(255, 255, 255)) << "only F is marked";
}

TEST(Text, ClippedToTheRectangleUnlessNoClip) {
    TextCanvas canvas(200, 30);
    const RECT rect{10, 5, 40, 15};
    const RECT clipped = inkBox(canvas.Draw("Calculation results", rect, DT_SINGLELINE));
    EXPECT_GE(clipped.left, 10);
    EXPECT_LE(clipped.right, 40);
    EXPECT_LE(clipped.bottom, 15);
    const RECT free = inkBox(canvas.Draw("Calculation results", rect, DT_SINGLELINE | DT_NOCLIP));
    // With DT_NOCLIP the same text is free to run past the rectangle's right edge at 40.
    EXPECT_GT(free.right, 40);
}

TEST(Text, TabsExpandToStops) {
    TextCanvas canvas;
    // Tab stops fall every eight average character widths, and 'a' is narrower than that, so 'b'
    // starts at the first stop.
    const int stop = 8 * canvas.Metrics().tmAveCharWidth;
    RECT calc{0, 0, 0, 0};
    DrawText(canvas.Dc(), "a\tb", -1, &calc, DT_CALCRECT | DT_EXPANDTABS);
    EXPECT_EQ(calc.right, stop + canvas.Width("b"));
}

TEST(Text, OpaqueBackgroundFillsTheCell) {
    TextCanvas canvas(60, 20);
    SetBkMode(canvas.Dc(), OPAQUE);
    SetBkColor(canvas.Dc(), RGB(0, 255, 0));
    // In opaque mode the whole cell, text width by line height from (3, 2), is filled with the
    // background colour.
    TextOut(canvas.Dc(), 3, 2, "ii", 2);
    const int width = canvas.Width("ii"), height = canvas.Metrics().tmHeight;
    const Bitmap& pixels = canvas.Pixels();
    EXPECT_EQ(pixels.ColorAt(3, 2), RGB(0, 255, 0));
    EXPECT_EQ(pixels.ColorAt(3 + width - 1, 2 + height - 1), RGB(0, 255, 0));
    // The three pixels just outside the cell's left, right and bottom edges must stay white.
    EXPECT_EQ(pixels.ColorAt(2, 2), RGB(255, 255, 255));
    EXPECT_EQ(pixels.ColorAt(3 + width, 2), RGB(255, 255, 255));
    EXPECT_EQ(pixels.ColorAt(3, 2 + height), RGB(255, 255, 255));
}

TEST(Text, TextOutAlignmentAndExtTextOutOptions) {
    TextCanvas canvas(100, 30);
    const int width = canvas.Width("Rd"), ascent = canvas.Metrics().tmAscent;
    TextOut(canvas.Dc(), 10, 2, "Rd", 2);
    const Bitmap reference = canvas.Pixels();
    struct Case {
        UINT align;
        int x;
        int y;
    };
    // Each reference point is placed so the text lands where TA_LEFT | TA_TOP put it at (10, 2):
    // right alignment uses the point at the text's end, centring its middle, baseline one ascent
    // lower and bottom one line height lower.
    for (const Case& c : {Case{TA_RIGHT, 10 + width, 2}, Case{TA_CENTER, 10 + width / 2, 2},
                          Case{TA_BASELINE, 10, 2 + ascent}, Case{TA_BOTTOM, 10, 2 + canvas.Metrics().tmHeight}}) {
        canvas.Pixels().Fill(PixelFromColor(RGB(255, 255, 255)));
        SetTextAlign(canvas.Dc(), c.align);
        TextOut(canvas.Dc(), c.x, c.y, "Rd", 2);
        EXPECT_TRUE(canvas.Pixels() == reference) << c.align;
    }
    // Text alignment persists on the DC, so it is reset before drawing with the default corner
    // again.
    SetTextAlign(canvas.Dc(), TA_LEFT | TA_TOP);
    canvas.Pixels().Fill(PixelFromColor(RGB(255, 255, 255)));
    SetBkColor(canvas.Dc(), RGB(0, 0, 255));
    const RECT box{0, 0, 14, 20};
    // ETO_OPAQUE fills the whole box with the blue background, including (0, 19), which the text
    // never reaches; ETO_CLIPPED keeps the ink within the box's right edge at 14.
    ExtTextOut(canvas.Dc(), 10, 2, ETO_OPAQUE | ETO_CLIPPED, &box, "Rd", 2, nullptr);
    EXPECT_EQ(canvas.Pixels().ColorAt(0, 19), RGB(0, 0, 255));
    EXPECT_LE(inkBox(canvas.Pixels()).right, 14);
}

TEST(Text, Utf8AndUtf16DrawTheSame) {
    TextCanvas canvas(80, 20);
    const RECT rect{0, 0, 80, 20};
    // The same text in UTF-8 and UTF-16: a two-byte letter, ASCII, the euro sign and a character
    // beyond the basic plane, which UTF-16 writes as a surrogate pair.
    const Bitmap narrow = canvas.Draw("\xC3\x84r \xE2\x82\xAC\xF0\x9F\x98\x80", rect, DT_SINGLELINE);
    canvas.Pixels().Fill(PixelFromColor(RGB(255, 255, 255)));
    RECT copy = rect;
    DrawTextW(canvas.Dc(), u"\u00C4r \u20AC\U0001F600", -1, &copy, DT_SINGLELINE);
    EXPECT_TRUE(canvas.Pixels() == narrow);
    // Ink must exist, or two blank drawings would match trivially.
    EXPECT_NE(inkBox(narrow).right, 0);
}

} // namespace
} // namespace fundara::platform
