#pragma once

#include "SkinFiles.h"
#include "platform/gdi/Bitmap.h"

#include <string>

namespace fundara::skin::test {

// Every pixel tells where it was: x in the low byte, y in the next one.
platform::Bitmap Numbered(int width, int height);

// Adds a bitmap record, stored as a 24-bit bitmap file.
void AddBitmap(RecordSet& set, const std::string& key, const platform::Bitmap& bitmap);

// Writes the records as a skin file in the folder and returns its path.
std::string WriteSkin(const ScratchFolder& folder, const RecordSet& set, const std::string& password = "");

} // namespace fundara::skin::test
