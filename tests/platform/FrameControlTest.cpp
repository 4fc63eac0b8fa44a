/*
 * Draws each classic frame control into a white canvas of exactly its size and reads single pixels
 * back against system colours: caption buttons, scroll arrows, check boxes, radio buttons and a
 * push button in normal, pushed, inactive and checked states. Each probe names a system colour
 * index and is compared through GetSysColor, so the expectations follow the current palette rather
 * than fixed values.
 */
#include "DrawingFixture.h"
#include "platform/gdi/FrameControl.h"
#include "platform/gdi/SysColors.h"

namespace fundara::platform {
namespace {

// One pixel to read and the system colour index expected there.
struct Probe {
    int x;
    int y;
    int color;
};

// Canvas size, the DrawFrameControl type and state flags, and the pixels to check.
struct ControlCase {
    const char* name;
    int width;
    int height;
    UINT type;
    UINT state;
    std::vector<Probe> probes;
};

// Glyphs are drawn in the button text colour, called black here.
constexpr int kBlack = COLOR_BTNTEXT;

TEST(DrawFrameControl, PixelsLandWhereTheClassicLookPutsThem) {
    // A raised edge shows light at the top-left, highlight just inside, and dark shadow at the far
    // corner (width - 1, height - 1) with shadow inside it. Pushed turns the edge to shadow and
    // dark shadow and moves the glyph one pixel right and down, so (4, 3) becomes face and (5, 4)
    // black.
    const ControlCase cases[] = {
        {"close", 16, 14, DFC_CAPTION, DFCS_CAPTIONCLOSE,
         {{0, 0, COLOR_3DLIGHT}, {1, 1, COLOR_BTNHIGHLIGHT}, {15, 13, COLOR_3DDKSHADOW}, {14, 12, COLOR_BTNSHADOW},
          {4, 3, kBlack}, {7, 6, kBlack}, {6, 3, COLOR_BTNFACE}, {11, 9, kBlack}}},
        {"close pushed", 16, 14, DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_PUSHED,
         {{0, 0, COLOR_BTNSHADOW}, {1, 1, COLOR_3DDKSHADOW}, {4, 3, COLOR_BTNFACE}, {5, 4, kBlack}, {12, 10, kBlack}}},
        {"close inactive", 16, 14, DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_INACTIVE,
         {{4, 3, COLOR_GRAYTEXT}, {11, 9, COLOR_GRAYTEXT}, {12, 10, COLOR_BTNHIGHLIGHT}}},
        {"minimize", 16, 14, DFC_CAPTION, DFCS_CAPTIONMIN, {{4, 3, COLOR_BTNFACE}, {5, 8, kBlack}, {10, 9, kBlack}}},
        {"scroll down", 16, 16, DFC_SCROLL, DFCS_SCROLLDOWN,
         {{4, 6, kBlack}, {10, 6, kBlack}, {4, 9, COLOR_BTNFACE}, {7, 9, kBlack}}},
        {"scroll up", 16, 16, DFC_SCROLL, DFCS_SCROLLUP, {{7, 6, kBlack}, {4, 6, COLOR_BTNFACE}, {4, 9, kBlack}}},
        {"scroll left", 16, 16, DFC_SCROLL, DFCS_SCROLLLEFT, {{6, 7, kBlack}, {6, 4, COLOR_BTNFACE}, {9, 4, kBlack}}},
        {"scroll right", 16, 16, DFC_SCROLL, DFCS_SCROLLRIGHT, {{9, 7, kBlack}, {9, 4, COLOR_BTNFACE}, {6, 4, kBlack}}},
        {"check box checked", 13, 13, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED,
         {{0, 0, COLOR_BTNSHADOW}, {1, 1, COLOR_3DDKSHADOW}, {12, 12, COLOR_BTNHIGHLIGHT}, {9, 3, COLOR_WINDOWTEXT},
          {3, 3, COLOR_WINDOW}}},
        {"check box clear", 13, 13, DFC_BUTTON, DFCS_BUTTONCHECK, {{9, 3, COLOR_WINDOW}, {6, 6, COLOR_WINDOW}}},
        {"check box inactive", 13, 13, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE,
         {{3, 3, COLOR_BTNFACE}, {9, 3, COLOR_GRAYTEXT}}},
        {"radio checked", 13, 13, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED,
         {{6, 6, COLOR_WINDOWTEXT}, {6, 0, COLOR_BTNSHADOW}, {6, 2, COLOR_WINDOW}, {0, 0, COLOR_BTNFACE}}},
        {"radio clear", 13, 13, DFC_BUTTON, DFCS_BUTTONRADIO, {{6, 6, COLOR_WINDOW}}},
        {"push button", 8, 6, DFC_BUTTON, DFCS_BUTTONPUSH, {{1, 1, COLOR_BTNHIGHLIGHT}, {3, 3, COLOR_BTNFACE}}},
    };
    for (const ControlCase& c : cases) {
        // A fresh canvas per case, height rows of width characters.
        testing::Canvas canvas(std::vector<std::string>(size_t(c.height), std::string(size_t(c.width), 'w')));
        RECT rect{0, 0, c.width, c.height};
        // ASSERT stops at the first control that is refused; the case name says which one it was.
        ASSERT_EQ(DrawFrameControl(canvas.Dc(), &rect, c.type, c.state), TRUE) << c.name;
        for (const Probe& probe : c.probes)
            EXPECT_EQ(canvas.Pixels().ColorAt(probe.x, probe.y), GetSysColor(probe.color))
                << c.name << " at " << probe.x << "," << probe.y;
    }
}

} // namespace
} // namespace fundara::platform
