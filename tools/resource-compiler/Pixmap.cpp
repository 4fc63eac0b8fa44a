/*
 * Parses the text pixmap format in one pass over its lines. Header lines set the size and map
 * single characters to colours. Once a pixels line is seen, every later line is a row, and each of
 * its characters is looked up in the palette. At the end, the pixel count is checked against width
 * times height.
 */
#include "tools/resource-compiler/Pixmap.h"

#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>

namespace fundara::tools {

namespace {

[[noreturn]] void fail(int line, const std::string& problem) {
    throw std::runtime_error("line " + std::to_string(line) + ": " + problem);
}

uint32_t parseColour(const std::string& text, int line) {
    // "transparent" is 0, meaning alpha 00 and black. Otherwise the value must be exactly six hex
    // digits in either case, with no "0x" or sign; for example, "ff8000" gives 0xFFFF8000.
    if (text == "transparent")
        return 0;
    uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
    if (text.size() != 6 || error != std::errc() || end != text.data() + text.size())
        fail(line, "colour '" + text + "' is not RRGGBB or transparent");
    return 0xFF000000u | rgb;
}

} // namespace

Pixmap ParsePixmap(std::string_view text) {
    Pixmap pixmap;
    std::map<char, uint32_t> palette;
    bool inPixels = false;
    int lineNumber = 0;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // In pixel mode no keyword or comment is recognised. A blank line or "# ..." is a row of
        // the wrong width, and trailing spaces count as pixels.
        if (inPixels) {
            if (int(line.size()) != pixmap.width)
                fail(lineNumber, "a row of " + std::to_string(line.size()) + " pixels in a picture " +
                                     std::to_string(pixmap.width) + " wide");
            for (char ch : line) {
                const auto colour = palette.find(ch);
                if (colour == palette.end())
                    fail(lineNumber, std::string("no colour for '") + ch + "'");
                pixmap.pixels.push_back(colour->second);
            }
            continue;
        }
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        // Header lines split on whitespace, and words after the expected ones are ignored.
        if (keyword.empty() || keyword[0] == '#')
            continue;
        if (keyword == "size") {
            // size may be repeated, and the last one wins. Width and height must each lie between
            // 1 and 4096.
            words >> pixmap.width >> pixmap.height;
            if (!words || pixmap.width <= 0 || pixmap.height <= 0 || pixmap.width > 4096 ||
                pixmap.height > 4096)
                fail(lineNumber, "size wants a width and a height");
        } else if (keyword == "colour") {
            std::string symbol, value;
            words >> symbol >> value;
            if (symbol.size() != 1 || value.empty())
                fail(lineNumber, "colour wants one character and a value");
            // Redefining a character replaces its colour.
            palette[symbol[0]] = parseColour(value, lineNumber);
        } else if (keyword == "pixels") {
            // Rows are checked against the width, so the size has to come first.
            if (pixmap.width == 0)
                fail(lineNumber, "pixels before size");
            inPixels = true;
        } else {
            fail(lineNumber, "unknown keyword '" + keyword + "'");
        }
    }
    // This check also catches a pixels section that is missing, short or too long. For example,
    // width 8 with 24 pixels and height 4 reports 3 rows. Text with no size and no pixels passes
    // as an empty 0 x 0 pixmap. max(width, 1) keeps the division defined when no size was given.
    if (int(pixmap.pixels.size()) != pixmap.width * pixmap.height)
        fail(lineNumber, "the picture has " +
                             std::to_string(pixmap.pixels.size() / size_t(std::max(pixmap.width, 1))) +
                             " rows, not " + std::to_string(pixmap.height));
    return pixmap;
}

} // namespace fundara::tools
