#pragma once

#include "platform/ApiTypes.h"

#include <vector>

namespace fundara::platform {

// A set of pixels held as horizontal bands: each band covers rows [top, bottom) and holds sorted,
// disjoint, non-touching spans [left, right). Bands are sorted, disjoint, and two neighbouring
// bands that touch never hold the same spans (they are merged), so equal sets compare equal.
class Region {
public:
    struct Span {
        LONG left;
        LONG right;
        friend bool operator==(const Span&, const Span&) = default;
    };
    struct Band {
        LONG top;
        LONG bottom;
        std::vector<Span> spans;
        friend bool operator==(const Band&, const Band&) = default;
    };
    enum class Operation { And, Or, Diff, Xor };

    Region() = default;
    explicit Region(const RECT& rect);

    bool IsEmpty() const { return bands_.empty(); }
    RECT Bounds() const;
    bool Contains(LONG x, LONG y) const;
    bool Intersects(const RECT& rect) const;
    std::vector<RECT> Rects() const;
    const std::vector<Band>& Bands() const { return bands_; }
    void Offset(LONG dx, LONG dy);

    static Region Combine(const Region& a, const Region& b, Operation operation);
    Region Intersect(const Region& other) const { return Combine(*this, other, Operation::And); }
    Region Union(const Region& other) const { return Combine(*this, other, Operation::Or); }
    Region Subtract(const Region& other) const { return Combine(*this, other, Operation::Diff); }

    friend bool operator==(const Region&, const Region&) = default;

private:
    friend class RegionBuilder;
    void AppendBand(LONG top, LONG bottom, std::vector<Span> spans);

    std::vector<Band> bands_;
};

// Builds a region from runs given row by row, top to bottom and left to right within a row, as a
// skinned frame computes its outline from a picture; equal neighbouring rows share one band.
class RegionBuilder {
public:
    void AddRun(LONG y, LONG left, LONG right);
    Region Finish();

private:
    void FlushRow();

    Region region_;
    LONG rowY_ = 0;
    bool hasRow_ = false;
    std::vector<Region::Span> row_;
};

} // namespace fundara::platform
