#pragma once

#include "platform/gdi/GdiObject.h"

namespace fundara::platform {

// The 1 x 1 bitmap a new memory context starts with, so that it always has a target.
HBITMAP StockBitmap();

} // namespace fundara::platform
