#pragma once

// The standard controls, dialogs, message boxes and popup menus, in one include.

#include "platform/controls/ControlStyles.h"
#include "platform/controls/Dialog.h"
#include "platform/controls/DialogGroups.h"
#include "platform/controls/Menu.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/OwnerDraw.h"
