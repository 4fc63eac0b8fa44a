#pragma once

#include "skin/Tsk2SkinFileReader.h"

#include <filesystem>
#include <vector>

namespace fundara::tools {

// A skin as a folder an author can edit: one KEY.bmp per bitmap key and skin.ini with the bitmap
// order and every integer, flag and string, one section each:
//   [Bitmaps] KEY=KEY.bmp   [Integers] KEY=value   [Flags] KEY=value   [Strings] KEY=text
void UnpackSkin(const skin::Tsk2SkinFileReader& reader, const std::filesystem::path& folder);

// The SK2 record file of such a folder. Throws std::runtime_error naming what is wrong.
std::vector<uint8_t> PackSkin(const std::filesystem::path& folder);

} // namespace fundara::tools
