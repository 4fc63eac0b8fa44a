/*
 * Checks undrained and drained design resistances and the bearing capacity factors against
 * reference figures per design approach. Tables vary one group of default inputs at a time and
 * compare DA-1,1; another checks that zero sizes, a zero or right friction angle and huge widths
 * raise the same fault kind under every approach. The last tests find where steep angles overflow
 * and show that shape factors are used unclipped.
 */
#include "EngineFixtures.h"

#include <cmath>
#include <numbers>

namespace fundara::engine {
namespace {

using testing::defaultCase;
using testing::defaultCaseWith;
using testing::expectFault;

// Reference figures were worked out independently of this code (by hand and in a separate
// script of the same formulas); the stated tolerance is that of the printed reference digits.
TEST(UndrainedResistance, DefaultInputsPerApproach) {
    const FootingCase footing = defaultCase();
    // DA-1,1 traced: (Nc cu sc + q) A = (5.1416 × 30 × 1.2 + 18) × 4 = 812.389 with sc = 1 + 0.2 ×
    // 2/2; 600.850 matches cu/1.4 = 21.43 in the same sum.
    EXPECT_NEAR(undrainedResistance(footing, DesignApproach::DA1C1), 812.389, 1e-3);
    EXPECT_NEAR(undrainedResistance(footing, DesignApproach::DA1C2), 600.850, 1e-3);
    EXPECT_NEAR(undrainedResistance(footing, DesignApproach::DA2), 580.278, 1e-3);
    EXPECT_NEAR(undrainedResistance(footing, DesignApproach::DA3), 600.850, 1e-3);
    // DA-2 is DA-1,1 over 1.4; DA-1,2 and DA-3 use the same factors on cu.
    EXPECT_DOUBLE_EQ(undrainedResistance(footing, DesignApproach::DA2) * 1.4,
                     undrainedResistance(footing, DesignApproach::DA1C1));
    // Compared bit for bit, so DA-1,2 and DA-3 must compute the very same value, not just one
    // within rounding.
    EXPECT_EQ(undrainedResistance(footing, DesignApproach::DA1C2),
              undrainedResistance(footing, DesignApproach::DA3));
}

struct UndrainedRow {
    const char* name;
    double width, length, cu;
    double Rd; // DA-1,1, other inputs as the defaults
};

class Undrained : public ::testing::TestWithParam<UndrainedRow> {};

TEST_P(Undrained, ResistanceOfDA11) {
    const UndrainedRow& row = GetParam();
    const FootingCase footing = defaultCaseWith([&](FootingCase& f) {
        f.width = row.width;
        f.length = row.length;
        f.cu = row.cu;
    });
    // A tight tolerance, since each expected value is the same formula evaluated in the row rather
    // than printed digits.
    EXPECT_NEAR(undrainedResistance(footing, DesignApproach::DA1C1), row.Rd, 1e-9);
}

// 2 + π, the undrained bearing factor the rows multiply by.
constexpr double Nc = 5.14159265358979;

// Each row expects (Nc cu sc + 18) × B L with sc = 1 + 0.2 B/L: zero width zeroes the area and so
// the result, and a negative cu is not rejected but enters the sum as given.
INSTANTIATE_TEST_SUITE_P(
    Cases, Undrained,
    ::testing::Values(UndrainedRow{"NoStrengthLeavesTheOverburden", 2, 2, 0, 72.0},
                      UndrainedRow{"ZeroWidth", 0, 2, 30, 0.0},
                      // sc = 1 + 0.2 B/L is not capped: 1.4 for B = 2 L, close to 1 for a strip.
                      UndrainedRow{"WidthTwiceTheLength", 4, 2, 30, (Nc * 30 * 1.4 + 18) * 8},
                      UndrainedRow{"StripLike", 1, 1000, 30, (Nc * 30 * 1.0002 + 18) * 1000},
                      UndrainedRow{"NegativeStrength", 2, 2, -30, (-Nc * 30 * 1.2 + 18) * 4}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(BearingFactors, AtTwentyDegreesAndAtTheFactoredAngle) {
    // The figures fit Nq = e^(π tan φ) tan²(45° + φ/2), Nc = (Nq − 1)/tan φ and Nγ = 2 (Nq − 1)
    // tan φ: at 20°, tan φ = 0.36397 gives 6.3994, 14.8347 and 3.9304.
    const BearingFactors at20 = bearingFactors(20.0);
    EXPECT_NEAR(at20.Nq, 6.3994, 1e-4);
    EXPECT_NEAR(at20.Nc, 14.8347, 1e-4);
    EXPECT_NEAR(at20.Ngamma, 3.9304, 1e-4);
    // 16.2343° is atan(tan 20° / 1.25), the angle after dividing tan φ by 1.25; its Nc is checked
    // only to 1e-3.
    const BearingFactors factored = bearingFactors(16.2343);
    EXPECT_NEAR(factored.Nq, 4.43346, 1e-4);
    EXPECT_NEAR(factored.Nc, 11.7917, 1e-3);
    EXPECT_NEAR(factored.Ngamma, 1.99948, 1e-4);
}

TEST(BearingFactors, TendToTheUndrainedLimitsForATinyAngle) {
    // As φ goes to zero, Nc tends to 2 + π, Nq to 1 and Nγ to 0; at 0.01° Nq is still 1.0009.
    const BearingFactors tiny = bearingFactors(0.01);
    EXPECT_NEAR(tiny.Nc, Nc, 1e-2);
    EXPECT_NEAR(tiny.Nq, 1.0009, 1e-4);
    EXPECT_NEAR(tiny.Ngamma, 0.0, 1e-5);
}

TEST(DrainedResistance, DefaultInputsPerApproach) {
    const FootingCase footing = defaultCase();
    // DA-1,1 traced: sq = 1 + sin 20° = 1.342, sγ = 1 − 0.3 = 0.7, sc = (sq Nq − 1)/(Nq − 1) =
    // 1.40536, so (5 × 14.8347 × 1.40536 + 18 × 6.3994 × 1.342 + 9 × 2 × 3.9304 × 0.7) × 4 =
    // (104.24 + 154.59 + 49.52) × 4 ≈ 1233.4; DA-2 is that over 1.4.
    EXPECT_NEAR(drainedResistance(footing, DesignApproach::DA1C1), 1233.402, 1e-3);
    EXPECT_NEAR(drainedResistance(footing, DesignApproach::DA1C2), 765.996, 1e-3);
    EXPECT_NEAR(drainedResistance(footing, DesignApproach::DA2), 881.001, 1e-3);
    EXPECT_NEAR(drainedResistance(footing, DesignApproach::DA3), 765.996, 1e-3);
}

struct DrainedRow {
    const char* name;
    double h1, h2, phi, c, water;
    double Rd; // DA-1,1
};

class Drained : public ::testing::TestWithParam<DrainedRow> {};

TEST_P(Drained, ResistanceOfDA11) {
    const DrainedRow& row = GetParam();
    const FootingCase footing = defaultCaseWith([&](FootingCase& f) {
        f.h1 = row.h1;
        f.h2 = row.h2;
        f.phi = row.phi;
        f.c = row.c;
        f.water = row.water;
    });
    // 5e-3 because the references carry three decimals and NoCohesion's expectation is built from
    // rounded factors.
    EXPECT_NEAR(drainedResistance(footing, DesignApproach::DA1C1), row.Rd, 5e-3);
}

// NoCohesion removes c Nc sc A = 5 × 14.8347 × 1.40536 × 4 ≈ 416.96 from the default 1233.402;
// TableAtTheBase loses 10/18 of the 49.52 × 4 N-gamma term.
INSTANTIATE_TEST_SUITE_P(
    Cases, Drained,
    ::testing::Values(
        // gamma' = 8 at the base: the N-gamma term shrinks to 8/18 of its value.
        DrainedRow{"TableAtTheBase", 0.5, 0.5, 20, 5, 1.0, 1123.350},
        DrainedRow{"TinyFrictionAngle", 0.5, 0.5, 0.01, 5, 5.0, 194.973},
        // Only the cohesion term goes; sc is still computed without a fault.
        DrainedRow{"NoCohesion", 0.5, 0.5, 20, 0, 5.0, 1233.402 - 5 * 14.8347 * 1.40536 * 4},
        // Typed at the base, 0.1 + 0.7 = 0.8 is at the base (1110 if compared bit for bit).
        DrainedRow{"TableTypedAtTheBase", 0.1, 0.7, 20, 5, 0.8, 999.681}),
    [](const auto& test) { return std::string(test.param.name); });

struct FaultRow {
    const char* name;
    FootingCase footing;
    DrainageCondition condition;
    FaultKind kind;
};

class ResistanceFault : public ::testing::TestWithParam<FaultRow> {};

// One test walks all approaches, so the kind must hold under every approach's factors;
// SCOPED_TRACE names the one that fails.
TEST_P(ResistanceFault, RaisesTheKindForEveryApproach) {
    const FaultRow& row = GetParam();
    for (DesignApproach approach : designApproaches) {
        SCOPED_TRACE(std::string(caption(approach)));
        expectFault([&] { designResistance(row.footing, row.condition, approach); }, row.kind);
    }
}

// tan 90° as a double is about 1.6e16, not infinite, so the right angle overflows in e^(π tan φ);
// an undrained width of 1e200 makes sc about 0.2 × 5e199 = 1e199, which times the 2e200 area
// leaves the double range.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResistanceFault,
    ::testing::Values(FaultRow{"UndrainedZeroLength", defaultCaseWith([](FootingCase& f) { f.length = 0; }),
                               DrainageCondition::Undrained, FaultKind::DivisionByZero},
                      FaultRow{"UndrainedZeroWidthAndLength",
                               defaultCaseWith([](FootingCase& f) { f.length = f.width = 0; }),
                               DrainageCondition::Undrained, FaultKind::InvalidOperation},
                      FaultRow{"DrainedZeroLength", defaultCaseWith([](FootingCase& f) { f.length = 0; }),
                               DrainageCondition::Drained, FaultKind::DivisionByZero},
                      FaultRow{"DrainedZeroWidthAndLength",
                               defaultCaseWith([](FootingCase& f) { f.length = f.width = 0; }),
                               DrainageCondition::Drained, FaultKind::InvalidOperation},
                      FaultRow{"DrainedZeroFrictionAngle", defaultCaseWith([](FootingCase& f) { f.phi = 0; }),
                               DrainageCondition::Drained, FaultKind::DivisionByZero},
                      // The friction angle faults before the zero length is reached.
                      FaultRow{"DrainedZeroFrictionAngleAndWidthAndLength",
                               defaultCaseWith([](FootingCase& f) { f.phi = f.length = f.width = 0; }),
                               DrainageCondition::Drained, FaultKind::DivisionByZero},
                      FaultRow{"DrainedRightAngle", defaultCaseWith([](FootingCase& f) { f.phi = 90; }),
                               DrainageCondition::Drained, FaultKind::Overflow},
                      FaultRow{"UndrainedHugeWidth", defaultCaseWith([](FootingCase& f) { f.width = 1e200; }),
                               DrainageCondition::Undrained, FaultKind::Overflow},
                      FaultRow{"DrainedHugeWidth", defaultCaseWith([](FootingCase& f) { f.width = 1e200; }),
                               DrainageCondition::Drained, FaultKind::Overflow}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DrainedResistance, AngleNearTheRightAngleOverflowsOnlyWhereNqLeavesTheRange) {
    // e^(pi tan phi) leaves the range of a double once tan phi > 225.9, at about 89.746 degrees;
    // DA-1,2 divides tan phi by 1.25 first, so 89.77 degrees still fits there.
    const FootingCase steep = defaultCaseWith([](FootingCase& f) { f.phi = 89.77; });
    // tan 89.7° ≈ 191 stays under the 225.9 limit.
    EXPECT_NO_THROW(
        drainedResistance(defaultCaseWith([](FootingCase& f) { f.phi = 89.7; }), DesignApproach::DA1C1));
    // tan 89.77° ≈ 249 passes the limit unfactored, while 249/1.25 ≈ 199 under DA-1,2 does not.
    expectFault([&] { drainedResistance(steep, DesignApproach::DA1C1); }, FaultKind::Overflow);
    EXPECT_NO_THROW(drainedResistance(steep, DesignApproach::DA1C2));
}

TEST(DrainedResistance, NeverClipsTheShapeFactors) {
    // B/L = 4 makes s-gamma negative (1 - 1.2): the N-gamma term subtracts.
    const FootingCase wide = defaultCaseWith([](FootingCase& f) {
        f.width = 8;
        f.c = 0;
    });
    const BearingFactors N = bearingFactors(20);
    const double sq = 1 + 4 * std::sin(20 * std::numbers::pi / 180);
    // c = 0 drops the cohesion term; 0.5 × 18 × 8 is half of γ times B.
    const double qR = 18 * N.Nq * sq + 0.5 * 18 * 8 * N.Ngamma * (1 - 1.2);
    // Area 8 × 2 = 16; a tight tolerance since the expectation repeats the formula.
    EXPECT_NEAR(drainedResistance(wide, DesignApproach::DA1C1), qR * 16, 1e-9);
}

} // namespace
} // namespace fundara::engine
