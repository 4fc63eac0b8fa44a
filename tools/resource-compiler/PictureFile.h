#pragma once

#include "tools/resource-compiler/Pixmap.h"

#include <string>

namespace fundara::tools {

// A picture file as a Pixmap: a ".png" file (every pixel opaque; made at build time by a
// generator drawing with the program's own raster) or else a text pixmap. Throws
// std::runtime_error when the file cannot be read or is malformed.
Pixmap ReadPicture(const std::string& path);

} // namespace fundara::tools
