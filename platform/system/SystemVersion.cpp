/*
 * Answers one fixed NT-family version, 10.0, and compares requests against it, so every version
 * test in the program gets the same result.
 */
#include "platform/system/SystemVersion.h"

namespace fundara::platform {

OSVERSIONINFO GetVersionEx() {
    return {10, 0, 19045, VER_PLATFORM_WIN32_NT};
}

bool IsVersionAtLeast(DWORD major, DWORD minor) {
    const OSVERSIONINFO version = GetVersionEx();
    // With 10.0, IsVersionAtLeast(5, 1) is true from the major number alone; the minor number only
    // counts when the majors are equal.
    return version.dwMajorVersion > major ||
           (version.dwMajorVersion == major && version.dwMinorVersion >= minor);
}

} // namespace fundara::platform
