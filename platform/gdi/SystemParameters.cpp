/*
 * Answers only SPI_GETNONCLIENTMETRICS, with fixed classic frame sizes and user-interface fonts
 * rebuilt on each call.
 */
#include "platform/gdi/SystemParameters.h"

namespace fundara::platform {

namespace {

NONCLIENTMETRICS classicMetrics() {
    // cbSize keeps its default, so the copied structure still passes the size check if passed in
    // again.
    NONCLIENTMETRICS metrics;
    metrics.iBorderWidth = 1;
    metrics.iScrollWidth = 16;
    metrics.iScrollHeight = 16;
    metrics.iCaptionWidth = 18;
    metrics.iCaptionHeight = 18;
    metrics.lfCaptionFont = UserInterfaceLogFont(FW_BOLD);
    metrics.iSmCaptionWidth = 12;
    metrics.iSmCaptionHeight = 15;
    metrics.lfSmCaptionFont = UserInterfaceLogFont(FW_BOLD);
    metrics.iMenuWidth = 18;
    metrics.iMenuHeight = 18;
    metrics.lfMenuFont = UserInterfaceLogFont();
    metrics.lfStatusFont = UserInterfaceLogFont();
    metrics.lfMessageFont = UserInterfaceLogFont();
    return metrics;
}

} // namespace

BOOL SystemParametersInfo(UINT action, UINT, void* param, UINT) {
    // The size and winIni arguments are never read.
    if (action != SPI_GETNONCLIENTMETRICS || !param)
        return FALSE;
    auto* metrics = static_cast<NONCLIENTMETRICS*>(param);
    if (metrics->cbSize != sizeof(NONCLIENTMETRICS))
        return FALSE;
    *metrics = classicMetrics();
    return TRUE;
}

} // namespace fundara::platform
