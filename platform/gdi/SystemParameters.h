#pragma once

#include "platform/gdi/Font.h"

namespace fundara::platform {

struct NONCLIENTMETRICS {
    UINT cbSize = sizeof(NONCLIENTMETRICS);
    int iBorderWidth = 0;
    int iScrollWidth = 0;
    int iScrollHeight = 0;
    int iCaptionWidth = 0;
    int iCaptionHeight = 0;
    LOGFONT lfCaptionFont;
    int iSmCaptionWidth = 0;
    int iSmCaptionHeight = 0;
    LOGFONT lfSmCaptionFont;
    int iMenuWidth = 0;
    int iMenuHeight = 0;
    LOGFONT lfMenuFont;
    LOGFONT lfStatusFont;
    LOGFONT lfMessageFont;
};

constexpr UINT SPI_GETNONCLIENTMETRICS = 0x0029;

// The classic frame's sizes and the user-interface fonts (8 point; bold for captions). Only
// SPI_GETNONCLIENTMETRICS is answered here; `param` must point at a NONCLIENTMETRICS whose cbSize
// is set.
BOOL SystemParametersInfo(UINT action, UINT size, void* param, UINT winIni);

} // namespace fundara::platform
