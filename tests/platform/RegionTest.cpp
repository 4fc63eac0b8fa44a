/*
 * Checks Region against a brute-force point test. Random rectangle sets are combined with each of
 * the four operations and compared point by point. Further tests check that one shape built in
 * different ways compares equal with the same rectangles, that RegionBuilder merges equal rows
 * into bands, and how Offset, empty rectangles and Intersects behave.
 */
#include "platform/gdi/Region.h"

#include <gtest/gtest.h>
#include <random>

namespace fundara::platform {
namespace {

using Op = Region::Operation;

// Brute force over a small grid: the reference every operation is checked against.
bool referenceInside(const std::vector<RECT>& a, const std::vector<RECT>& b, Op op, LONG x, LONG y) {
    // Rectangles are half-open: left and top are inside, right and bottom are not.
    auto in = [&](const std::vector<RECT>& rects) {
        for (const RECT& r : rects)
            if (r.left <= x && x < r.right && r.top <= y && y < r.bottom)
                return true;
        return false;
    };
    const bool inA = in(a), inB = in(b);
    switch (op) {
    case Op::And:
        return inA && inB;
    case Op::Or:
        return inA || inB;
    case Op::Diff:
        return inA && !inB;
    case Op::Xor:
        return inA != inB;
    }
    // Reached only for a value outside the four handled operations.
    return false;
}

// Builds the region by repeated Union starting from a default Region, so an empty list gives the
// default region.
Region regionOf(const std::vector<RECT>& rects) {
    Region region;
    for (const RECT& r : rects)
        region = region.Union(Region(r));
    return region;
}

TEST(Region, EveryOperationAgreesWithAPixelByPixelReference) {
    // The fixed seed makes every run test the same 200 rounds.
    std::mt19937 random(7);
    std::uniform_int_distribution<LONG> coordinate(0, 20);
    auto randomRects = [&] {
        std::vector<RECT> rects(3);
        for (RECT& r : rects) {
            r.left = coordinate(random);
            r.top = coordinate(random);
            // Width and height run from 0 to 10, so some rectangles are empty. The far edges reach
            // at most 30, inside the grid checked below.
            r.right = r.left + coordinate(random) / 2;
            r.bottom = r.top + coordinate(random) / 2;
        }
        return rects;
    };
    for (int round = 0; round < 200; ++round) {
        const auto a = randomRects(), b = randomRects();
        for (Op op : {Op::And, Op::Or, Op::Diff, Op::Xor}) {
            const Region combined = Region::Combine(regionOf(a), regionOf(b), op);
            // The grid runs from -1 to 31, one beyond every possible edge on both sides.
            for (LONG y = -1; y < 32; ++y)
                for (LONG x = -1; x < 32; ++x)
                    ASSERT_EQ(combined.Contains(x, y), referenceInside(a, b, op, x, y))
                        << "round " << round << " op " << int(op) << " at " << x << "," << y;
        }
    }
}

TEST(Region, EqualSetsAreEqualHoweverBuilt) {
    // An L shape from two different decompositions.
    const Region first = Region(RECT{0, 0, 10, 5}).Union(Region(RECT{0, 5, 4, 10}));
    const Region second = Region(RECT{0, 0, 4, 10}).Union(Region(RECT{4, 0, 10, 5}));
    EXPECT_EQ(first, second);
    // Both builds come out as the same two rectangles: a 10 x 5 band over a 4 x 5 band.
    EXPECT_EQ(first.Rects().size(), 2u);
    const RECT bounds{0, 0, 10, 10};
    EXPECT_EQ(first.Bounds(), bounds);
}

TEST(Region, BuilderMergesRowsIntoBands) {
    // A 10 x 10 square with its top-left corner pixel cut, given one row at a time.
    RegionBuilder builder;
    for (LONG y = 0; y < 10; ++y)
        builder.AddRun(y, y == 0 ? 1 : 0, 10);
    const Region cut = builder.Finish();
    EXPECT_EQ(cut.Bands().size(), 2u);
    EXPECT_FALSE(cut.Contains(0, 0));
    EXPECT_TRUE(cut.Contains(1, 0));
    EXPECT_TRUE(cut.Contains(0, 1));
    EXPECT_EQ(cut, Region(RECT{0, 0, 10, 10}).Subtract(Region(RECT{0, 0, 1, 1})));
}

TEST(Region, OffsetAndEmptyRects) {
    Region region(RECT{0, 0, 2, 2});
    region.Offset(5, -1);
    EXPECT_TRUE(region.Contains(5, -1));
    EXPECT_FALSE(region.Contains(0, 0));
    // A rectangle of zero width gives an empty region.
    EXPECT_TRUE(Region(RECT{3, 3, 3, 9}).IsEmpty());
    // After the offset the region covers x 5 to 6, so a rectangle starting at x 6 meets it and one
    // starting at x 7 does not.
    EXPECT_TRUE(region.Intersects(RECT{6, 0, 9, 9}));
    EXPECT_FALSE(region.Intersects(RECT{7, 0, 9, 9}));
}

} // namespace
} // namespace fundara::platform
