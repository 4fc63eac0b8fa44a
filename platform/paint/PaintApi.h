#pragma once

// Update regions and painting. Invalid windows get WM_PAINT when their queue holds nothing else;
// BeginPaint sends WM_NCPAINT for a pending frame and WM_ERASEBKGND for a pending erase, and
// validates the update region.

#include "platform/ApiTypes.h"

namespace fundara::platform {

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint;
    BOOL fRestore = FALSE;
    BOOL fIncUpdate = FALSE;
    BYTE rgbReserved[32] = {};
};

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL ValidateRgn(HWND hwnd, HRGN region);
// Neither of the two erases: the background is erased by BeginPaint alone.
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
// Copies the update region (client coordinates) into `region`; answers its kind.
int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL UpdateWindow(HWND hwnd);

// The context of BeginPaint draws on the client area, clipped to the region being painted;
// EndPaint releases it.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);

// Contexts on a window's visible client area (GetDC) or whole window, frame included
// (GetWindowDC), drawing into its top-level surface; ReleaseDC ends them. There is no screen to
// draw on: GetDC(nullptr) gives a context that measures text and draws nowhere.
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);

} // namespace fundara::platform
