#pragma once

// The scalar types, geometry records and handle types of our windowing API. Message parameters,
// results and window longs are pointer-sized: messages carry pointers and handles.

#include "platform/gdi/Bitmap.h"

#include <cstdint>

namespace fundara::platform {

using BOOL = int;
using BYTE = uint8_t;
using WORD = uint16_t;
using SHORT = int16_t;
using DWORD = uint32_t;
using UINT = unsigned int;
using LONG = int32_t;
using INT_PTR = intptr_t;
using UINT_PTR = uintptr_t;
using LONG_PTR = intptr_t;
using DWORD_PTR = uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using ATOM = WORD;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

struct POINT {
    LONG x = 0;
    LONG y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
    friend bool operator==(const SIZE&, const SIZE&) = default;
};

// Right and bottom are exclusive.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
    LONG Width() const { return right - left; }
    LONG Height() const { return bottom - top; }
    friend bool operator==(const RECT&, const RECT&) = default;
};

// Handles are opaque pointer-sized values that encode a table index and a generation; they are
// never dereferenced (see HandleTable.h), so a stale one is detected, not followed.
#define FUNDARA_DECLARE_HANDLE(name)                                                                         \
    struct name##__;                                                                                         \
    using name = name##__*

using HANDLE = void*;
using HGDIOBJ = void*;
FUNDARA_DECLARE_HANDLE(HWND);
FUNDARA_DECLARE_HANDLE(HDC);
FUNDARA_DECLARE_HANDLE(HBITMAP);
FUNDARA_DECLARE_HANDLE(HBRUSH);
FUNDARA_DECLARE_HANDLE(HPEN);
FUNDARA_DECLARE_HANDLE(HFONT);
FUNDARA_DECLARE_HANDLE(HRGN);
FUNDARA_DECLARE_HANDLE(HICON);
FUNDARA_DECLARE_HANDLE(HMENU);
FUNDARA_DECLARE_HANDLE(HINSTANCE);
FUNDARA_DECLARE_HANDLE(HHOOK);
FUNDARA_DECLARE_HANDLE(HIMAGELIST);
using HCURSOR = HICON;
using HMODULE = HINSTANCE;

} // namespace fundara::platform
