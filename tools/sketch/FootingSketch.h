#pragma once

#include "platform/Gdi.h"

namespace fundara::tools {

constexpr int kFootingSketchWidth = 217;
constexpr int kFootingSketchHeight = 281;

// The main window's footing sketch, drawn at (0, 0) in a 217 x 281 area on the button-face colour:
// ground, footing, load, its dimensions, the water table and the list of ground properties.
void DrawFootingSketch(platform::HDC dc);

} // namespace fundara::tools
