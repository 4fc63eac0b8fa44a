#pragma once

#include "platform/gdi/GdiObject.h"

namespace fundara::platform {

// Copies the description of a bitmap (BITMAP), brush (LOGBRUSH), pen (LOGPEN) or font (LOGFONT)
// into `buffer`; answers the bytes copied, or the size needed when `buffer` is null.
int GetObject(HGDIOBJ object, int size, void* buffer);

} // namespace fundara::platform
