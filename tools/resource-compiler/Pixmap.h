#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fundara::tools {

// A picture drawn as text, one character a pixel:
//
//     # comment
//     size 16 16
//     colour . FF00FF        (RRGGBB, or "transparent")
//     colour k 404040
//     pixels
//     ..kkkk..
//
// Pixels are 0xAARRGGBB: alpha FF for a colour, 00 for a transparent pixel.
struct Pixmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// Throws std::runtime_error naming the line of anything malformed.
Pixmap ParsePixmap(std::string_view text);

} // namespace fundara::tools
