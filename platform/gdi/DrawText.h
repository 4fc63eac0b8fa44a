#pragma once

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/text/TextLayout.h"

namespace fundara::platform {

// Formats text into a rectangle (see LayOutText for the line rules) and draws it with the
// context's font, text colour and background mode, clipped to the rectangle unless DT_NOCLIP.
// With DT_CALCRECT nothing is drawn: the rectangle's right and bottom are moved to fit the text.
// Answers the text's height, or with DT_VCENTER or DT_BOTTOM the distance from the rectangle's
// top to the bottom of the text. A length of -1 means up to the terminating zero.
int DrawText(HDC dc, const char* text, int length, RECT* rect, UINT format);
int DrawTextW(HDC dc, const char16_t* text, int length, RECT* rect, UINT format);

} // namespace fundara::platform
