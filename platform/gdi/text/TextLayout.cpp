/*
 * Lays text out into lines for DrawText-style drawing. Each paragraph between line breaks is
 * turned into cells, with "&" prefixes resolved. The cells are then optionally wrapped at spaces,
 * trimmed and ellipsized, and finally placed into runs with x offsets using the caller's advance
 * function. Widths are always measured by placing cells, so tabs count the same way when wrapping,
 * when ellipsizing and when drawing.
 */
#include "platform/gdi/text/TextLayout.h"

namespace fundara::platform {

namespace {

struct Cell {
    char32_t character;
    bool prefixed;
};
using Cells = std::vector<Cell>;

const std::u32string_view kEllipsis = U"...";

std::vector<std::u32string> paragraphsOf(std::u32string_view text, bool singleLine) {
    // Starts with one paragraph so that empty text still yields one empty line. CR, LF and CRLF
    // each end a paragraph, and a trailing break leaves an empty last one; in single-line mode the
    // breaks are dropped and the text on either side joins.
    std::vector<std::u32string> paragraphs(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c != U'\r' && c != U'\n') {
            paragraphs.back() += c;
            continue;
        }
        if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
            ++i;
        if (!singleLine)
            paragraphs.emplace_back();
    }
    return paragraphs;
}

// "&x" marks x (the first such mark only), "&&" is a plain "&" and a lone final "&" is dropped.
Cells cellsOf(std::u32string_view paragraph, bool prefixes) {
    Cells cells;
    bool marked = false;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        char32_t c = paragraph[i];
        if (prefixes && c == U'&') {
            if (i + 1 == paragraph.size())
                break;
            // For "a&&b&c" this gives a, a plain &, b and a marked c.
            c = paragraph[++i];
            if (c != U'&' && !marked) {
                cells.push_back({c, true});
                marked = true;
                continue;
            }
        }
        cells.push_back({c, false});
    }
    return cells;
}

// Places cells on a line: tab stops start new runs.
TextLine place(const Cells& cells, const LayoutRules& rules) {
    TextLine line;
    line.runs.emplace_back();
    int x = 0;
    for (const Cell& cell : cells) {
        if (cell.character == U'\t' && (rules.format & DT_EXPANDTABS)) {
            // Tabs jump to the next multiple of tabStop and always move forward: with stops of 8,
            // x = 13 goes to 16 and x = 16 goes to 24. Without DT_EXPANDTABS a tab is an ordinary
            // character with its glyph's advance.
            x = (x / rules.tabStop + 1) * rules.tabStop;
            line.runs.push_back(TextRun{x, {}});
            continue;
        }
        const int advance = rules.advance(cell.character);
        // The span records the marked character's position and advance for the underline.
        if (cell.prefixed)
            line.prefix = TextSpan{x, advance};
        line.runs.back().text += cell.character;
        x += advance;
    }
    line.width = x;
    return line;
}

int widthOf(const Cells& cells, const LayoutRules& rules) { return place(cells, rules).width; }

Cells withoutTrailingSpaces(Cells cells) {
    while (!cells.empty() && cells.back().character == U' ')
        cells.pop_back();
    return cells;
}

// The longest start of `cells` that ends at a word boundary and fits; at least one word.
size_t breakPoint(const Cells& cells, size_t from, const LayoutRules& rules) {
    size_t best = 0;
    for (size_t end = from + 1; end <= cells.size(); ++end) {
        // A boundary is the end of the text or a space that follows a non-space, so a run of
        // spaces counts once and trailing spaces stay outside the candidate.
        const bool boundary = end == cells.size() || (cells[end].character == U' ' && cells[end - 1].character != U' ');
        if (!boundary)
            continue;
        const Cells candidate(cells.begin() + long(from), cells.begin() + long(end));
        // The first boundary is always accepted, which keeps a word wider than maxWidth whole
        // instead of splitting it.
        if (best != 0 && widthOf(candidate, rules) > rules.maxWidth)
            break;
        best = end;
    }
    // Every call with cells left after `from` finds at least the boundary at the end, so best
    // stays 0 only when nothing remains.
    return best == 0 ? cells.size() : best;
}

std::vector<Cells> wrapped(const Cells& cells, const LayoutRules& rules) {
    std::vector<Cells> lines;
    size_t from = 0;
    // The do-while lets an empty paragraph still produce one empty line.
    do {
        const size_t end = breakPoint(cells, from, rules);
        lines.emplace_back(cells.begin() + long(from), cells.begin() + long(end));
        from = end;
        // Spaces at a break are skipped so the next line does not start with them.
        while (from < cells.size() && cells[from].character == U' ')
            ++from;
    } while (from < cells.size());
    return lines;
}

Cells ellipsized(Cells cells, const LayoutRules& rules) {
    if (widthOf(cells, rules) <= rules.maxWidth)
        return cells;
    auto withDots = [](Cells start) {
        for (const char32_t dot : kEllipsis)
            start.push_back({dot, false});
        return start;
    };
    // Characters are removed from the end until the rest plus "..." fits; if nothing fits, the
    // ellipsis is returned alone, even when it is wider than maxWidth.
    while (!cells.empty() && widthOf(withDots(cells), rules) > rules.maxWidth)
        cells.pop_back();
    return withDots(cells);
}

} // namespace

std::vector<TextLine> LayOutText(std::u32string_view text, const LayoutRules& rules) {
    const bool singleLine = rules.format & DT_SINGLELINE;
    std::vector<TextLine> lines;
    for (const std::u32string& paragraph : paragraphsOf(text, singleLine)) {
        const Cells cells = cellsOf(paragraph, !(rules.format & DT_NOPREFIX));
        const bool breaks = (rules.format & DT_WORDBREAK) && !singleLine;
        for (Cells line : breaks ? wrapped(cells, rules) : std::vector<Cells>{cells}) {
            // Trimming applies only to wrapped lines and happens before the ellipsis, so trailing
            // spaces never push a wrapped line over the width.
            line = breaks ? withoutTrailingSpaces(std::move(line)) : std::move(line);
            if (rules.format & DT_END_ELLIPSIS)
                line = ellipsized(std::move(line), rules);
            lines.push_back(place(line, rules));
        }
    }
    return lines;
}

} // namespace fundara::platform
