#pragma once

// The standard controls, dialogs, message boxes and popup menus, in one include.

#include "platform/controls/ControlStyles.h"
#include "platform/window/ControlMessages.h"
