#pragma once

#include "platform/ApiTypes.h"

namespace fundara::platform {

constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFO {
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwBuildNumber = 0;
    DWORD dwPlatformId = 0;
};

// Our windowing layer has every feature the program asks a version for (layered drop shadows,
// wide-character text), so it answers as a current system of the NT family.
OSVERSIONINFO GetVersionEx();

// The "version 5.1 or later" test the controls make at creation.
bool IsVersionAtLeast(DWORD major, DWORD minor);

} // namespace fundara::platform
