#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace fundara::framework {

// A picture compiled into the program under a name ("MAINICON", "CALCULATOR"); an icon may be
// there in several sizes under one name. Pixels are 0xAARRGGBB, alpha 00 for transparent.
struct ResourcePicture {
    std::string_view name;
    int width;
    int height;
    const uint32_t* pixels;
};

// The program registers its pictures once at start; they live as long as the program.
void RegisterResources(std::span<const ResourcePicture> pictures);

// The picture of that name (case-insensitive) whose width is closest to `preferredWidth`
// (any size when 0), or null.
const ResourcePicture* FindResource(std::string_view name, int preferredWidth = 0);

} // namespace fundara::framework
