#pragma once

// Everything a user of the windowing layer calls, in one include.

#include "platform/Gdi.h"
#include "platform/clipboard/ClipboardApi.h"
#include "platform/gdi/RegionApi.h"
#include "platform/hook/CbtHook.h"
#include "platform/host/Host.h"
#include "platform/input/InputApi.h"
#include "platform/input/VirtualKeys.h"
#include "platform/message/MessageApi.h"
#include "platform/paint/PaintApi.h"
#include "platform/timer/Timers.h"
#include "platform/window/ControlMessages.h"
#include "platform/window/ScrollApi.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/WindowApi.h"
