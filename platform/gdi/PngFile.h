#pragma once

#include "platform/gdi/Bitmap.h"

#include <string>

namespace fundara::platform {

// Snapshots of surfaces and bitmaps as 8-bit RGB PNG files, and reading them back (reference
// images of tests). Both throw an Exception naming the file when it cannot be written or read.
void SavePng(const Bitmap& bitmap, const std::string& path);
Bitmap LoadPng(const std::string& path);

} // namespace fundara::platform
