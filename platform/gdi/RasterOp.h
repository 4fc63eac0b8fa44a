#pragma once

#include "platform/ApiTypes.h"

namespace fundara::platform {

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// The third byte of a raster operation is its truth table: bit (P << 2 | S << 1 | D) is the result
// for pattern, source and destination bits P, S and D. Evaluating the table on whole words applies
// it to every bit at once. The spare byte of a pixel carries nothing and is left clear.
constexpr Pixel ApplyRop3(BYTE table, Pixel pattern, Pixel source, Pixel destination) {
    Pixel result = 0;
    for (int index = 0; index < 8; ++index) {
        if (!((table >> index) & 1))
            continue;
        const Pixel p = (index & 4) ? pattern : ~pattern;
        const Pixel s = (index & 2) ? source : ~source;
        const Pixel d = (index & 1) ? destination : ~destination;
        result |= p & s & d;
    }
    return result & 0x00FFFFFF;
}

constexpr BYTE Rop3Table(DWORD rop) { return BYTE((rop >> 16) & 0xFF); }

// A binary mix mode (R2_*) is a truth table over pen P and destination D at bit (P << 1 | D),
// stored as the table plus one; it is the ternary operation that ignores the source.
constexpr BYTE Rop3FromRop2(int rop2) {
    const int table = (rop2 - 1) & 0xF;
    BYTE result = 0;
    for (int index = 0; index < 8; ++index) {
        const int p = (index >> 2) & 1, d = index & 1;
        if ((table >> (p << 1 | d)) & 1)
            result = BYTE(result | (1 << index));
    }
    return result;
}

constexpr bool RopUsesSource(BYTE table) { return ((table >> 2) & 0x33) != (table & 0x33); }

} // namespace fundara::platform
