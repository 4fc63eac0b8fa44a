/*
 * Answers GetSystemMetrics from a fixed table of classic sizes first and, for the remaining
 * indices, from the host's screen size and work area. The host is asked again on each call, so a
 * change of screen shows at once. An index found in neither answers 0.
 */
#include "platform/window/SystemMetrics.h"

#include "platform/host/Host.h"

#include <array>
#include <utility>

namespace fundara::platform {

namespace {

constexpr int frameWidth = 4;
constexpr int dialogFrameWidth = 3;
constexpr int captionHeight = 19;

// The table is searched in order and the first match wins, so a duplicate index would never be
// reached.
constexpr std::array fixedMetrics{
    std::pair{SM_CXVSCROLL, 16},     std::pair{SM_CYHSCROLL, 16},    std::pair{SM_CYCAPTION, captionHeight},
    std::pair{SM_CXBORDER, 1},       std::pair{SM_CYBORDER, 1},      std::pair{SM_CXDLGFRAME, dialogFrameWidth},
    std::pair{SM_CYDLGFRAME, dialogFrameWidth}, std::pair{SM_CYVTHUMB, 16}, std::pair{SM_CXHTHUMB, 16},
    std::pair{SM_CXICON, 32},        std::pair{SM_CYICON, 32},       std::pair{SM_CXCURSOR, 32},
    std::pair{SM_CYCURSOR, 32},      std::pair{SM_CYMENU, 19},       std::pair{SM_MOUSEPRESENT, 1},
    std::pair{SM_CYVSCROLL, 16},     std::pair{SM_CXHSCROLL, 16},    std::pair{SM_SWAPBUTTON, 0},
    std::pair{SM_CXMIN, 112},        std::pair{SM_CYMIN, 27},        std::pair{SM_CXSIZE, 18},
    std::pair{SM_CYSIZE, 18},        std::pair{SM_CXFRAME, frameWidth}, std::pair{SM_CYFRAME, frameWidth},
    std::pair{SM_CXMINTRACK, 112},   std::pair{SM_CYMINTRACK, 27},   std::pair{SM_CXDOUBLECLK, 4},
    std::pair{SM_CYDOUBLECLK, 4},    std::pair{SM_CXEDGE, 2},        std::pair{SM_CYEDGE, 2},
    std::pair{SM_CXSMICON, 16},      std::pair{SM_CYSMICON, 16},     std::pair{SM_CYSMCAPTION, 15},
    std::pair{SM_CXMENUSIZE, 18},    std::pair{SM_CYMENUSIZE, 18},   std::pair{SM_CXMINIMIZED, 160},
    std::pair{SM_CYMINIMIZED, 24},   std::pair{SM_CXDRAG, 4},        std::pair{SM_CYDRAG, 4},
    std::pair{SM_CXMENUCHECK, 13},   std::pair{SM_CYMENUCHECK, 13},  std::pair{SM_MOUSEWHEELPRESENT, 1},
    std::pair{SM_CMONITORS, 1},
};

int screenMetric(int index) {
    const Host& host = CurrentHost();
    const SIZE screen = host.ScreenSize();
    const RECT work = host.WorkArea();
    switch (index) {
    case SM_CXSCREEN:
        return screen.cx;
    case SM_CYSCREEN:
        return screen.cy;
    case SM_CXFULLSCREEN:
        return work.Width();
    case SM_CYFULLSCREEN:
        // The caption height is taken off: a work area 768 high gives 749.
        return work.Height() - captionHeight;
    case SM_CXMAXTRACK:
        // A frame plus 2 pixels is added on each side: a screen 1024 wide gives 1024 + 2*6 = 1036.
        return screen.cx + 2 * (frameWidth + 2);
    case SM_CYMAXTRACK:
        return screen.cy + 2 * (frameWidth + 2);
    case SM_CXMAXIMIZED:
        // The frame is added on both sides so it can hang past the work area: 1024 wide gives
        // 1032.
        return work.Width() + 2 * frameWidth;
    case SM_CYMAXIMIZED:
        return work.Height() + 2 * frameWidth;
    default:
        return 0;
    }
}

} // namespace

int GetSystemMetrics(int index) {
    for (const auto& [metric, value] : fixedMetrics)
        if (metric == index)
            return value;
    return screenMetric(index);
}

} // namespace fundara::platform
