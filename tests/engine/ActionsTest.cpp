/*
 * Checks the engine's action calculations: the partial-factor set for each design approach, a
 * footing's self-weight with its cover for different water-table depths, and the design and
 * characteristic actions of the default case. Each case starts from defaultCase, and
 * defaultCaseWith lets a lambda change selected fields first. The expected figures are fixed
 * numbers, compared within 1e-9 or, for the factors, exactly.
 */
#include "EngineFixtures.h"

namespace fundara::engine {
namespace {

using testing::defaultCase;
using testing::defaultCaseWith;

TEST(PartialFactors, TheFourSets) {
    struct Row {
        DesignApproach approach;
        PartialFactorSet factors;
    } rows[] = {
        {DesignApproach::DA1C1, {1.35, 1.5, 1.0, 1.0, 1.0, 1.0}},
        {DesignApproach::DA1C2, {1.0, 1.3, 1.4, 1.25, 1.25, 1.0}},
        {DesignApproach::DA2, {1.35, 1.5, 1.0, 1.0, 1.0, 1.4}},
        {DesignApproach::DA3, {1.35, 1.5, 1.4, 1.25, 1.25, 1.0}},
    };
    // The factors are compared with EXPECT_EQ because they are expected to come back as exactly
    // these literals; SCOPED_TRACE names the approach of a failing row.
    for (const Row& row : rows) {
        const PartialFactorSet f = partialFactors(row.approach);
        SCOPED_TRACE(std::string(caption(row.approach)));
        EXPECT_EQ(f.gammaG, row.factors.gammaG);
        EXPECT_EQ(f.gammaQ, row.factors.gammaQ);
        EXPECT_EQ(f.gammaCu, row.factors.gammaCu);
        EXPECT_EQ(f.gammaPhi, row.factors.gammaPhi);
        EXPECT_EQ(f.gammaC, row.factors.gammaC);
        EXPECT_EQ(f.gammaR, row.factors.gammaR);
    }
}

// width and length give the plan area; h1 and h2 set the depths; water is the depth of the water
// table; W is the expected self-weight.
struct SelfWeightRow {
    const char* name;
    double width, length, h1, h2, water;
    double W;
};

class SelfWeight : public ::testing::TestWithParam<SelfWeightRow> {};

TEST_P(SelfWeight, FootingAndCoverOverThePlanArea) {
    const SelfWeightRow& row = GetParam();
    // The water depths in the rows are chosen against h2 = 0.5 and h1 + h2 = 1.5. TableAtTheTop
    // uses 0.5 and TableAtTheBase uses 1.5, while 5.0 lies below both. Moving the table by 1e-6
    // changes W by only 4e-5. A zero width or length gives a zero plan area, and so a zero weight.
    const FootingCase footing = defaultCaseWith([&](FootingCase& f) {
        f.width = row.width;
        f.length = row.length;
        f.h1 = row.h1;
        f.h2 = row.h2;
        f.water = row.water;
    });
    EXPECT_NEAR(selfWeight(footing), row.W, 1e-9);
}

// gamma = 18 throughout; figures worked out by hand.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelfWeight,
    ::testing::Values(SelfWeightRow{"Defaults", 2, 2, 0.5, 0.5, 5.0, 86.0},
                      SelfWeightRow{"BelowBase", 2, 2, 1.0, 0.5, 5.0, 136.0},
                      SelfWeightRow{"AcrossFooting", 2, 2, 1.0, 0.5, 1.0, 116.0},
                      SelfWeightRow{"InCover", 2, 2, 1.0, 0.5, 0.2, 84.0},
                      // Where the table crosses the base or the top, the neighbouring formulas agree.
                      SelfWeightRow{"TableAtTheBase", 2, 2, 1.0, 0.5, 1.5, 136.0},
                      SelfWeightRow{"TableJustAboveTheBase", 2, 2, 1.0, 0.5, 1.5 - 1e-6, 136.0 - 4e-5},
                      SelfWeightRow{"TableAtTheTop", 2, 2, 1.0, 0.5, 0.5, (9 + 15) * 4.0},
                      SelfWeightRow{"TableJustAboveTheTop", 2, 2, 1.0, 0.5, 0.5 - 1e-6,
                                    (9 + 15) * 4.0 - 4e-5},
                      SelfWeightRow{"ZeroWidth", 0, 2, 1.0, 0.5, 5.0, 0.0},
                      SelfWeightRow{"ZeroLength", 2, 0, 1.0, 0.5, 5.0, 0.0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DesignAction, DefaultInputsPerApproach) {
    const FootingCase footing = defaultCase();
    // DA1C1, DA2 and DA3 share gammaG 1.35 and gammaQ 1.5. With the loads 270 and 70 and the
    // self-weight 86, that gives 1.35 × 356 + 1.5 × 70 = 585.6. DA1C2 gives 356 + 1.3 × 70 = 447.
    EXPECT_NEAR(designAction(footing, DesignApproach::DA1C1), 585.6, 1e-9);
    EXPECT_NEAR(designAction(footing, DesignApproach::DA1C2), 447.0, 1e-9);
    EXPECT_NEAR(designAction(footing, DesignApproach::DA2), 585.6, 1e-9);
    EXPECT_NEAR(designAction(footing, DesignApproach::DA3), 585.6, 1e-9);
    // The characteristic action is unfactored: 270 + 70 + 86 = 426.
    EXPECT_NEAR(characteristicAction(footing), 426.0, 1e-9);
}

TEST(DesignAction, WithoutSelfWeightOnlyTheFactoredActionsRemain) {
    // A zero width removes the self-weight, leaving 270 + 70 = 340 unfactored.
    const FootingCase footing = defaultCaseWith([](FootingCase& f) { f.width = 0; });
    EXPECT_NEAR(designAction(footing, DesignApproach::DA1C1), 1.35 * 270 + 1.5 * 70, 1e-9);
    EXPECT_NEAR(designAction(footing, DesignApproach::DA1C2), 270 + 1.3 * 70, 1e-9);
    EXPECT_NEAR(characteristicAction(footing), 340.0, 1e-9);
}

TEST(DesignAction, NegativeActionsAreUsedUnchanged) {
    const FootingCase footing = defaultCaseWith([](FootingCase& f) { f.P = -500; });
    // A negative P is added as given and is not clamped: -500 + 86 + 70 = -344.
    EXPECT_NEAR(characteristicAction(footing), -500 + 86 + 70, 1e-9);
}

} // namespace
} // namespace fundara::engine
