// A full repaint of a 600 x 577 window in the calculator's classic look (frame, caption, edit
// borders, labels, figures, a button, a picture, a masked glyph and a smoothly stretched skin
// piece), measured against a plain copy of the same number of pixels in the same run.

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/FrameControl.h"
#include "platform/gdi/Frames.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SystemParameters.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

using namespace fundara::platform;

namespace {

// The size of the painted window; PlainCopy copies the same 600 × 577 = 346,200 pixels.
constexpr int kWidth = 600;
constexpr int kHeight = 577;

// Eleven labels, one for each of the eleven rows that paintInputs draws.
const char* const kLabels[] = {"Width B", "Length L", "Thickness h1", "Soil cover h2", "Bulk unit weight",
                               "Undrained strength", "Eff. cohesion", "Eff. friction angle", "Groundwater depth",
                               "Permanent action P", "Variable action Q"};
// Four column headings, one for each of the four columns that paintResults draws.
const char* const kColumns[] = {"DA-1,1", "DA-1,2", "DA-2", "DA-3"};

// Each colour channel wraps through uint8_t, so for x = 40 the red channel is 280 mod 256 = 24;
// this gives a non-uniform picture rather than a flat fill.
Bitmap pattern(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.SetColor(x, y, RGB(uint8_t(x * 7), uint8_t(y * 5), uint8_t((x + y) * 3)));
    return bitmap;
}

// The pictures and fonts a window keeps between repaints.
struct Resources {
    // Each memory DC holds one bitmap that is selected once here, so the timed loop measures
    // drawing only, not setup.
    HDC pictures = CreateCompatibleDC(nullptr);
    HDC glyph = CreateCompatibleDC(nullptr);
    HDC skin = CreateCompatibleDC(nullptr);
    HFONT text;
    HFONT bold;
    // The three pictures have different sizes (200 × 150, 16 × 16 and 30 × 30) to match how
    // paintPictures uses them. The two fonts come from the system's message and caption fonts.
    Resources() {
        SelectObject(pictures, CreateBitmapFromPixels(pattern(200, 150)));
        SelectObject(glyph, CreateBitmapFromPixels(pattern(16, 16)));
        SelectObject(skin, CreateBitmapFromPixels(pattern(30, 30)));
        NONCLIENTMETRICS metrics;
        SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        text = CreateFontIndirect(&metrics.lfMessageFont);
        bold = CreateFontIndirect(&metrics.lfCaptionFont);
    }
    // The bitmap is fetched before DeleteDC and deleted afterwards, because a GDI bitmap that is
    // still selected into a DC can't be deleted.
    ~Resources() {
        for (HDC dc : {pictures, glyph, skin}) {
            HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
            DeleteDC(dc);
            DeleteObject(bitmap);
        }
        DeleteObject(text);
        DeleteObject(bold);
    }
    // Copying is disabled so that two objects never delete the same handles.
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
};

// Every text is drawn on one line and centred vertically within its rectangle.
void drawText(HDC dc, const std::string& text, RECT rect, UINT format) {
    DrawText(dc, text.c_str(), int(text.size()), &rect, format | DT_SINGLELINE | DT_VCENTER);
}

void paintFrame(HDC dc, Resources& resources) {
    RECT frame{0, 0, kWidth, kHeight};
    // BF_ADJUST shrinks the frame to the inside of the raised edge, so the caption band sits 2
    // pixels inside that edge and is 18 pixels high.
    DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT | BF_ADJUST);
    const RECT caption{frame.left + 2, frame.top + 2, frame.right - 2, frame.top + 20};
    FillRect(dc, &caption, GetSysColorBrush(COLOR_ACTIVECAPTION));
    SelectObject(dc, resources.bold);
    SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
    drawText(dc, "Fundara - bearing resistance", RECT{caption.left + 20, caption.top, caption.right - 60, caption.bottom},
             DT_LEFT);
    // The three caption buttons go from right to left, 16 pixels apart: i = 0 is the close button
    // at caption.right − 18, and i = 1 and i = 2 are minimise glyphs further left.
    for (int i = 0; i < 3; ++i) {
        RECT button{caption.right - 18 - 16 * i, caption.top + 2, caption.right - 2 - 16 * i, caption.bottom - 2};
        DrawFrameControl(dc, &button, DFC_CAPTION, UINT(i == 0 ? DFCS_CAPTIONCLOSE : DFCS_CAPTIONMIN));
    }
}

void paintInputs(HDC dc) {
    for (int i = 0; i < 11; ++i) {
        // Rows are 26 pixels apart from y = 40, so the eleventh row starts at 300. Each field
        // shows "10.50" through "20.50".
        const int top = 40 + 26 * i;
        drawText(dc, kLabels[i], RECT{16, top, 150, top + 21}, DT_LEFT);
        RECT edit{160, top, 240, top + 21};
        // BF_ADJUST leaves the rectangle inside the sunken edge, so the white fill doesn't cover
        // the border.
        DrawEdge(dc, &edit, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        FillRect(dc, &edit, GetSysColorBrush(COLOR_WINDOW));
        drawText(dc, std::to_string(10 + i) + ".50", RECT{edit.left + 2, edit.top, edit.right - 3, edit.bottom},
                 DT_RIGHT);
    }
}

void paintResults(HDC dc, Resources& resources) {
    for (int column = 0; column < 4; ++column) {
        // Columns start at x = 270, 80 pixels apart. The figures are 1233 + 17·row·column, so
        // column 0 always shows 1233 and column 3, row 5 shows 1488.
        const int left = 270 + 80 * column;
        SelectObject(dc, resources.bold);
        drawText(dc, kColumns[column], RECT{left, 40, left + 75, 60}, DT_CENTER);
        SelectObject(dc, resources.text);
        for (int row = 0; row < 6; ++row)
            drawText(dc, std::to_string(1233 + 17 * row * column), RECT{left, 64 + 20 * row, left + 70, 82 + 20 * row},
                     DT_RIGHT);
    }
    SelectObject(dc, resources.bold);
    // Text wider than the 152-pixel box ends in an ellipsis, so this call also measures
    // truncation.
    drawText(dc, "Equivalent overall F.S.", RECT{16, 360, 168, 380}, DT_LEFT | DT_END_ELLIPSIS);
}

void paintPictures(HDC dc, Resources& resources) {
    BitBlt(dc, 270, 200, 200, 150, resources.pictures, 0, 0, SRCCOPY);
    // Black pixels of the glyph are left out of the copy.
    TransparentBlt(dc, 24, 540, 16, 16, resources.glyph, 0, 0, 16, 16, RGB(0, 0, 0));
    // HALFTONE gives the smoothed stretch of the 30 × 30 piece to 110 × 30.
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, 460, 520, 110, 30, resources.skin, 0, 0, 30, 30, SRCCOPY);
    RECT button{330, 520, 440, 550};
    DrawFrameControl(dc, &button, DFC_BUTTON, DFCS_BUTTONPUSH);
    drawText(dc, "&Calculate", button, DT_CENTER);
    RECT focus{334, 524, 436, 546};
    DrawFocusRect(dc, &focus);
}

void paintWindow(Bitmap& surface, Resources& resources) {
    // The DC draws straight into the surface bitmap and is clipped to the whole window.
    HDC dc = CreateSurfaceDC(surface, POINT{0, 0}, Region(RECT{0, 0, kWidth, kHeight}));
    const RECT client{0, 0, kWidth, kHeight};
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    // With a transparent background mode, text leaves the button-face fill visible behind it.
    SetBkMode(dc, TRANSPARENT);
    paintFrame(dc, resources);
    // paintFrame leaves the caption colour and the bold font selected, so both are reset before
    // the inputs are drawn.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SelectObject(dc, resources.text);
    paintInputs(dc);
    paintResults(dc, resources);
    paintPictures(dc, resources);
    DeleteDC(dc);
}

// The resources and the surface are made once, outside the timed loop. DoNotOptimize and
// ClobberMemory make sure each iteration's pixel writes count as used.
void FullRepaint(benchmark::State& state) {
    Resources resources;
    Bitmap surface(kWidth, kHeight);
    for (auto _ : state) {
        paintWindow(surface, resources);
        benchmark::DoNotOptimize(surface.Data());
        benchmark::ClobberMemory();
    }
}

void PlainCopy(benchmark::State& state) {
    const Bitmap source = pattern(kWidth, kHeight);
    Bitmap surface(kWidth, kHeight);
    for (auto _ : state) {
        // The same pixel count as the repaint, so the two times can be compared directly.
        std::copy(source.Data(), source.Data() + kWidth * kHeight, surface.Data());
        benchmark::DoNotOptimize(surface.Data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(FullRepaint);
BENCHMARK(PlainCopy);

// Keeps each benchmark's time per iteration so that the ratio comes from this one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The time is stored under the benchmark's name before printing; a later run with the same
    // name replaces an earlier one.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // The ratio is printed only if both benchmarks ran and the copy took a measurable time, so a
    // filter that runs just one of them prints nothing.
    void PrintRatio() const {
        const auto repaint = times_.find("FullRepaint"), copy = times_.find("PlainCopy");
        if (repaint != times_.end() && copy != times_.end() && copy->second > 0)
            std::printf("full repaint / plain copy of 600 x 577 pixels: %.1f\n", repaint->second / copy->second);
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Called after RunSpecifiedBenchmarks, because the reporter fills in the times while the
    // benchmarks run.
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
