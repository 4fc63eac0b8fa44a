#include "tools/sketch/FootingSketch.h"

#include "tools/sketch/SketchPainter.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace fundara::tools {

using namespace platform;

namespace {

// Where things sit, in pixels of the picture. The ground and the water table span the columns from
// kSketchLeft to kSketchRight; the footing's centre column carries the load.
constexpr int kSketchLeft = 4;
constexpr int kSketchRight = 212;
constexpr int kGroundY = 64;
constexpr RECT kFooting{80, 112, 169, 136};
constexpr int kLoadX = (kFooting.left + kFooting.right - 1) / 2;
constexpr int kDepthDimensionX = 186;
constexpr int kWidthDimensionY = 150;
constexpr int kWaterY = 176;
constexpr int kWaterDimensionX = 10;
constexpr int kWaterSymbolX = 30;
constexpr int kSeparatorY = 190;
constexpr int kTextLeft = 8;
constexpr int kHeadingY = 197;
constexpr int kLineSpacing = 15;

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kDimension = RGB(64, 64, 64);
constexpr COLORREF kSoil = RGB(128, 100, 72);
constexpr COLORREF kSoilTint = RGB(222, 214, 198);
constexpr COLORREF kWetSoilTint = RGB(204, 212, 222);
constexpr COLORREF kConcrete = RGB(170, 170, 166);
constexpr COLORREF kConcreteLight = RGB(194, 194, 190);
constexpr COLORREF kConcreteEdge = RGB(84, 84, 84);
constexpr COLORREF kAggregate = RGB(148, 148, 144);
constexpr COLORREF kLoad = RGB(168, 28, 28);
constexpr COLORREF kWater = RGB(0, 90, 210);
constexpr COLORREF kWaterFaint = RGB(110, 150, 215);

// A label whose middle row lies on `middleY`.
void labelAt(SketchPainter& painter, int x, int middleY, std::string_view text, COLORREF colour) {
    painter.Text(POINT{x, middleY - painter.TextSize(text, Weight::Regular).cy / 2}, text, Weight::Regular,
                 colour);
}

COLORREF blend(COLORREF from, COLORREF to, int step, int steps) {
    const auto channel = [&](uint8_t a, uint8_t b) {
        return uint8_t((a * (steps - step) + b * step) / steps);
    };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}

// The soil is a shade warmer than the air above it and a shade cooler under the water table; it
// fades into the background at the bottom instead of ending on an edge.
void paintBackground(SketchPainter& painter) {
    constexpr int fadeRows = 8;
    constexpr int fadeTop = kSeparatorY - fadeRows - 2;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    painter.Fill(RECT{0, 0, kFootingSketchWidth, kFootingSketchHeight}, face);
    painter.Fill(RECT{kSketchLeft, kGroundY, kSketchRight + 1, kWaterY}, kSoilTint);
    painter.Fill(RECT{kSketchLeft, kWaterY, kSketchRight + 1, fadeTop}, kWetSoilTint);
    for (int row = 0; row < fadeRows; ++row)
        painter.Line(POINT{kSketchLeft, fadeTop + row}, POINT{kSketchRight, fadeTop + row},
                     blend(kWetSoilTint, face, row + 1, fadeRows + 1));
}

// Short strokes under the ground line from `left` to `right`, each leaning down to the left.
void hatchSoil(SketchPainter& painter, int left, int right) {
    for (int x = left + 5; x <= right; x += 6)
        painter.Line(POINT{x, kGroundY + 1}, POINT{x - 5, kGroundY + 6}, kSoil);
}

// The hatching stops where a dimension or the load crosses the ground line.
void drawGround(SketchPainter& painter) {
    painter.Line(POINT{kSketchLeft, kGroundY}, POINT{kSketchRight, kGroundY}, kInk);
    hatchSoil(painter, kWaterDimensionX + 6, kLoadX - 8);
    hatchSoil(painter, kLoadX + 6, kDepthDimensionX - 6);
    hatchSoil(painter, kDepthDimensionX + 6, kSketchRight);
}

// A fixed scatter of about one pixel in sixteen, from a hash of the position.
bool grainAt(int x, int y) {
    uint32_t hash = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    hash = (hash ^ (hash >> 13)) * 1274126177u;
    return ((hash ^ (hash >> 16)) & 15u) == 0;
}

// Scattered darker grains, so that the block reads as concrete; the pattern is fixed, so every
// build draws the same picture.
void sprinkleAggregate(SketchPainter& painter) {
    for (int y = kFooting.top + 3; y < kFooting.bottom - 2; ++y)
        for (int x = kFooting.left + 2; x < kFooting.right - 2; ++x)
            if (grainAt(x, y))
                painter.Fill(RECT{x, y, x + 1, y + 1}, kAggregate);
}

void drawFooting(SketchPainter& painter) {
    painter.Fill(kFooting, kConcrete);
    sprinkleAggregate(painter);
    const int right = kFooting.right - 1;
    const int bottom = kFooting.bottom - 1;
    painter.Line(POINT{kFooting.left + 1, kFooting.top + 1}, POINT{right - 1, kFooting.top + 1},
                 kConcreteLight);
    painter.Line(POINT{kFooting.left, kFooting.top}, POINT{right, kFooting.top}, kConcreteEdge);
    painter.Line(POINT{kFooting.left, bottom}, POINT{right, bottom}, kConcreteEdge);
    painter.Line(POINT{kFooting.left, kFooting.top}, POINT{kFooting.left, bottom}, kConcreteEdge);
    painter.Line(POINT{right, kFooting.top}, POINT{right, bottom}, kConcreteEdge);
}

void drawLoad(SketchPainter& painter) {
    constexpr int tail = 12;
    constexpr int headLength = 11;
    const int tip = kFooting.top - 1;
    painter.Fill(RECT{kLoadX - 1, tail, kLoadX + 2, tip - headLength + 2}, kLoad);
    painter.Arrowhead(POINT{kLoadX, tip}, Direction::Down, headLength, 5, kLoad);
    const int labelY = tail + 8;
    labelAt(painter, kLoadX - 6 - painter.TextSize("Pk", Weight::Regular).cx, labelY, "Pk", kInk);
    labelAt(painter, kLoadX + 7, labelY, "Qk", kInk);
}

// h2 from the ground line to the footing's top, h1 over its thickness, on extension lines.
void drawDepthDimensions(SketchPainter& painter) {
    const int top = kFooting.top;
    const int bottom = kFooting.bottom - 1;
    painter.Line(POINT{kFooting.right + 2, top}, POINT{kDepthDimensionX + 3, top}, kDimension);
    painter.Line(POINT{kFooting.right + 2, bottom}, POINT{kDepthDimensionX + 3, bottom}, kDimension);
    painter.VerticalDimension(kDepthDimensionX, kGroundY, top, kDimension);
    painter.VerticalDimension(kDepthDimensionX, top, bottom, kDimension);
    labelAt(painter, kDepthDimensionX + 6, (kGroundY + top) / 2, "h2", kInk);
    labelAt(painter, kDepthDimensionX + 6, (top + bottom) / 2, "h1", kInk);
}

void drawWidthDimension(SketchPainter& painter) {
    const int left = kFooting.left;
    const int right = kFooting.right - 1;
    painter.Line(POINT{left, kFooting.bottom + 2}, POINT{left, kWidthDimensionY + 3}, kDimension);
    painter.Line(POINT{right, kFooting.bottom + 2}, POINT{right, kWidthDimensionY + 3}, kDimension);
    painter.HorizontalDimension(kWidthDimensionY, left, right, kDimension);
    const int width = painter.TextSize("B", Weight::Regular).cx;
    painter.Text(POINT{kLoadX - width / 2, kWidthDimensionY + 3}, "B", Weight::Regular, kInk);
}

// The inverted triangle standing on the water level over two shorter lines, and the level's
// depth measured from the ground line.
void drawWaterTable(SketchPainter& painter) {
    painter.Line(POINT{kSketchLeft, kWaterY}, POINT{kWaterSymbolX + 16, kWaterY}, kWater);
    painter.DashedLine(kWaterSymbolX + 20, kSketchRight, kWaterY, 4, 3, kWaterFaint);
    painter.Line(POINT{kWaterSymbolX - 8, kWaterY + 3}, POINT{kWaterSymbolX + 8, kWaterY + 3}, kWater);
    painter.Line(POINT{kWaterSymbolX - 4, kWaterY + 6}, POINT{kWaterSymbolX + 4, kWaterY + 6}, kWater);
    painter.Arrowhead(POINT{kWaterSymbolX, kWaterY - 1}, Direction::Down, 7, 6, kWater);
    painter.VerticalDimension(kWaterDimensionX, kGroundY, kWaterY, kWater);
    labelAt(painter, kWaterDimensionX + 5, (kGroundY + kWaterY) / 2, "G.W.T", kWater);
}

void drawSeparator(SketchPainter& painter) {
    painter.Line(POINT{kTextLeft, kSeparatorY}, POINT{kFootingSketchWidth - kTextLeft, kSeparatorY},
                 GetSysColor(COLOR_BTNSHADOW));
    painter.Line(POINT{kTextLeft, kSeparatorY + 1}, POINT{kFootingSketchWidth - kTextLeft, kSeparatorY + 1},
                 GetSysColor(COLOR_BTNHIGHLIGHT));
}

// A round dot of 4 x 4 pixels.
void drawBullet(SketchPainter& painter, int x, int y) {
    painter.Fill(RECT{x + 1, y, x + 3, y + 4}, kInk);
    painter.Fill(RECT{x, y + 1, x + 4, y + 3}, kInk);
}

void drawGroundProperties(SketchPainter& painter) {
    constexpr std::array<std::string_view, 4> properties = {"Bulk unit weight", "Effective friction angle",
                                                            "Effective cohesion", "Undrained strength"};
    painter.Text(POINT{kTextLeft, kHeadingY}, "Ground properties :", Weight::Bold, kInk);
    int y = kHeadingY;
    for (std::string_view property : properties) {
        y += kLineSpacing;
        const int middle = y + painter.TextSize(property, Weight::Regular).cy / 2;
        drawBullet(painter, kTextLeft + 6, middle - 2);
        painter.Text(POINT{kTextLeft + 16, y}, property, Weight::Regular, kInk);
    }
}

} // namespace

// The dimensions that start on the ground line go before it, so that their ticks do not cut it;
// the load crosses it and goes after.
void DrawFootingSketch(HDC dc) {
    SketchPainter painter(dc);
    paintBackground(painter);
    drawWaterTable(painter);
    drawDepthDimensions(painter);
    drawGround(painter);
    drawFooting(painter);
    drawLoad(painter);
    drawWidthDimension(painter);
    drawSeparator(painter);
    drawGroundProperties(painter);
}

} // namespace fundara::tools
