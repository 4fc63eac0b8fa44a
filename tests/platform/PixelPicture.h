/*
 * Maps single letters to fixed colours so that tests can write small pictures as rows of strings.
 * BitmapOf turns such rows into a bitmap. PictureOf reads a bitmap back into rows, so a drawing
 * result can be compared with the expected picture letter by letter.
 */
#pragma once

#include "platform/gdi/Bitmap.h"

#include <map>
#include <string>
#include <vector>

namespace fundara::platform::testing {

// Tiny pictures written as rows of letters, so that an expected result reads like the pixels.
inline const std::map<char, COLORREF>& Legend() {
    static const std::map<char, COLORREF> legend = {
        {'.', RGB(255, 255, 255)}, {'#', RGB(0, 0, 0)},     {'r', RGB(255, 0, 0)},     {'g', RGB(0, 255, 0)},
        {'b', RGB(0, 0, 255)},     {'c', RGB(0, 255, 255)}, {'m', RGB(255, 0, 255)},   {'y', RGB(255, 255, 0)},
        {'k', RGB(128, 128, 128)}, {'w', RGB(212, 208, 200)}, {'d', RGB(64, 64, 64)},
    };
    return legend;
}

// Uses at(), so a letter missing from the legend throws std::out_of_range instead of yielding a
// colour.
inline COLORREF ColorOf(char letter) { return Legend().at(letter); }

inline std::vector<std::string> PictureOf(const Bitmap& bitmap) {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.Width(); ++x) {
            // '?' marks a pixel whose exact colour has no letter, for example RGB(1, 2, 3), so
            // such a pixel still shows up in a failed comparison.
            char letter = '?';
            for (const auto& [key, color] : Legend())
                if (color == bitmap.ColorAt(x, y))
                    letter = key;
            row += letter;
        }
        rows.push_back(row);
    }
    return rows;
}

inline Bitmap BitmapOf(const std::vector<std::string>& rows) {
    // The width comes from the first row, so `rows` must not be empty and every row must be at
    // least as long as the first.
    Bitmap bitmap(int(rows.front().size()), int(rows.size()));
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            bitmap.SetColor(x, y, ColorOf(rows[size_t(y)][size_t(x)]));
    return bitmap;
}

} // namespace fundara::platform::testing
