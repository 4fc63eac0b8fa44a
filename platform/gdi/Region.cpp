/*
 * A region is kept as bands: horizontal strips sorted top to bottom, each with sorted, disjoint
 * spans that hold for every row of the strip. Combine cuts both regions at every band edge and
 * merges the spans of each slab with combineSpans; AppendBand joins a new band to the previous one
 * when they touch and have equal spans, so results stay compact. RegionBuilder assembles a region
 * from single-row runs given top to bottom, left to right, each finished row becoming a
 * one-pixel-high band.
 */
#include "platform/gdi/Region.h"

#include <algorithm>
#include <cstdlib>

namespace fundara::platform {

namespace {

using Span = Region::Span;

bool inside(bool inA, bool inB, Region::Operation operation) {
    switch (operation) {
    case Region::Operation::And:
        return inA && inB;
    case Region::Operation::Or:
        return inA || inB;
    case Region::Operation::Diff:
        return inA && !inB;
    case Region::Operation::Xor:
        return inA != inB;
    }
    return false;
}

// Sweeps both span lists left to right, keeping what the operation keeps; touching results merge.
std::vector<Span> combineSpans(const std::vector<Span>& a, const std::vector<Span>& b,
                               Region::Operation operation) {
    // Between two neighbouring edges no span of either list starts or ends, so coverage is the
    // same across the gap and testing its left end is enough.
    std::vector<LONG> edges;
    for (const Span& s : a)
        edges.insert(edges.end(), {s.left, s.right});
    for (const Span& s : b)
        edges.insert(edges.end(), {s.left, s.right});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    // Finds the first span whose right lies past x and checks that it starts at or before x; this
    // needs the spans sorted and disjoint.
    auto covers = [](const std::vector<Span>& spans, LONG x) {
        auto it = std::upper_bound(spans.begin(), spans.end(), x,
                                   [](LONG v, const Span& s) { return v < s.right; });
        return it != spans.end() && it->left <= x;
    };
    std::vector<Span> result;
    // For a = [0,4) and b = [2,6), the edges are 0, 2, 4, 6. Or keeps all three gaps and merges
    // them into [0,6); Diff keeps only [0,2), because at 2 both cover and at 4 only b does.
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const LONG x = edges[i];
        if (!inside(covers(a, x), covers(b, x), operation))
            continue;
        if (!result.empty() && result.back().right == x)
            result.back().right = edges[i + 1];
        else
            result.push_back({x, edges[i + 1]});
    }
    return result;
}

// The first band whose bottom lies below y is checked to start at or above y; a y in a gap or
// outside all bands gets an empty list.
const std::vector<Span>& spansAt(const std::vector<Region::Band>& bands, LONG y) {
    // Returned by reference, so it must outlive the call; a static does.
    static const std::vector<Span> none;
    auto it = std::upper_bound(bands.begin(), bands.end(), y,
                               [](LONG v, const Region::Band& band) { return v < band.bottom; });
    return it != bands.end() && it->top <= y ? it->spans : none;
}

} // namespace

Region::Region(const RECT& rect) {
    if (rect.right > rect.left && rect.bottom > rect.top)
        bands_.push_back({rect.top, rect.bottom, {{rect.left, rect.right}}});
}

// Relies on every band having at least one span (AppendBand drops empty ones) and on the bands
// being sorted, so the top comes from the first band and the bottom from the last.
RECT Region::Bounds() const {
    if (bands_.empty())
        return {};
    RECT box{bands_.front().spans.front().left, bands_.front().top, bands_.front().spans.back().right,
             bands_.back().bottom};
    for (const Band& band : bands_) {
        box.left = std::min(box.left, band.spans.front().left);
        box.right = std::max(box.right, band.spans.back().right);
    }
    return box;
}

bool Region::Contains(LONG x, LONG y) const {
    for (const Span& span : spansAt(bands_, y))
        if (span.left <= x && x < span.right)
            return true;
    return false;
}

bool Region::Intersects(const RECT& rect) const {
    // An empty or inverted rectangle makes an empty region, so it never intersects.
    return !Intersect(Region(rect)).IsEmpty();
}

std::vector<RECT> Region::Rects() const {
    std::vector<RECT> rects;
    for (const Band& band : bands_)
        for (const Span& span : band.spans)
            rects.push_back({span.left, band.top, span.right, band.bottom});
    return rects;
}

void Region::Offset(LONG dx, LONG dy) {
    for (Band& band : bands_) {
        band.top += dy;
        band.bottom += dy;
        for (Span& span : band.spans) {
            span.left += dx;
            span.right += dx;
        }
    }
}

void Region::AppendBand(LONG top, LONG bottom, std::vector<Span> spans) {
    // Dropping empty and zero-height bands keeps the rule that each band has a span, which Bounds
    // relies on.
    if (spans.empty() || top >= bottom)
        return;
    // Bands that touch and have equal spans merge, so one rectangle never splits into several
    // bands.
    if (!bands_.empty() && bands_.back().bottom == top && bands_.back().spans == spans) {
        bands_.back().bottom = bottom;
        return;
    }
    bands_.push_back({top, bottom, std::move(spans)});
}

// Cuts both regions at every band edge of either, and combines the spans band by band.
Region Region::Combine(const Region& a, const Region& b, Operation operation) {
    std::vector<LONG> edges;
    for (const Region* region : {&a, &b})
        for (const Band& band : region->bands_)
            edges.insert(edges.end(), {band.top, band.bottom});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    Region result;
    // Each slab takes its spans at its top y; a slab over a gap in both regions gets no spans and
    // AppendBand drops it.
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const LONG y = edges[i];
        result.AppendBand(y, edges[i + 1],
                          combineSpans(spansAt(a.bands_, y), spansAt(b.bands_, y), operation));
    }
    return result;
}

void RegionBuilder::AddRun(LONG y, LONG left, LONG right) {
    // Empty runs are ignored before the order check.
    if (right <= left)
        return;
    // A new y finishes the pending row; rows of the same spans are merged by AppendBand.
    if (hasRow_ && y != rowY_)
        FlushRow();
    if (hasRow_ && (y < rowY_ || (y == rowY_ && !row_.empty() && left < row_.back().left)))
        std::abort(); // runs must come top to bottom, left to right
    rowY_ = y;
    hasRow_ = true;
    // Overlapping or touching runs join: (5, 0, 3) then (5, 3, 7) give one span [0,7).
    if (!row_.empty() && left <= row_.back().right) {
        row_.back().right = std::max(row_.back().right, right);
        return;
    }
    row_.push_back({left, right});
}

void RegionBuilder::FlushRow() {
    region_.AppendBand(rowY_, rowY_ + 1, std::move(row_));
    // The clear leaves the moved-from vector empty for the next row.
    row_.clear();
}

Region RegionBuilder::Finish() {
    if (hasRow_)
        FlushRow();
    hasRow_ = false;
    // The pending row is flushed first so the last row is not lost; the builder's region is moved
    // out, so Finish is meant to be called once.
    return std::move(region_);
}

} // namespace fundara::platform
