#pragma once

#include "platform/ApiTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fundara::platform {

constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_EXTERNALLEADING = 0x0200;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;
constexpr UINT DT_HIDEPREFIX = 0x00100000;
constexpr UINT DT_PREFIXONLY = 0x00200000;

// A piece of a line drawn at `x` from the line's start; tabs split a line into runs.
struct TextRun {
    int x = 0;
    std::u32string text;
};

struct TextSpan {
    int x = 0;
    int width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    int width = 0;
    // The character marked by "&", which is underlined.
    std::optional<TextSpan> prefix;
};

struct LayoutRules {
    UINT format = 0;
    int maxWidth = 0;  // for word breaking and the ellipsis
    int tabStop = 8;   // pixels between tab stops
    std::function<int(char32_t)> advance;
};

// Splits text into lines as DrawText does: line breaks (unless single-line), "&" prefixes (unless
// DT_NOPREFIX; "&&" is a plain "&"), greedy word breaking at spaces, tab expansion and the end
// ellipsis. A word wider than the line stays whole on its own line.
std::vector<TextLine> LayOutText(std::u32string_view text, const LayoutRules& rules);

} // namespace fundara::platform
