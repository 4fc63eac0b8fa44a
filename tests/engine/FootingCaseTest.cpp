/*
 * Checks what a FootingCase derives from its inputs: area, base depth h1 + h2, aspect ratio,
 * groundwater case, the overburdens at the base and the unit weight below it. A table moves the
 * water from far below the base to above the ground, including levels whose typed sums round
 * either way as doubles. Other tests check the fault kinds that zero or huge sizes raise and the
 * caption order.
 */
#include "EngineFixtures.h"

#include <functional>

namespace fundara::engine {
namespace {

using testing::defaultCase;
using testing::defaultCaseWith;
using testing::expectFault;

TEST(FootingCase, DerivedQuantitiesOfTheDefaultInputs) {
    const FootingCase footing = defaultCase();
    EXPECT_DOUBLE_EQ(footing.area(), 4.0);
    EXPECT_DOUBLE_EQ(footing.baseDepth(), 1.0);
    EXPECT_DOUBLE_EQ(footing.aspectRatio(), 1.0);
    EXPECT_EQ(footing.groundwaterCase(), GroundwaterCase::BelowBase);
    // Water at 5 is below the base depth of 1, so both overburdens are 18 × 1 = 18 and the soil
    // below keeps its full 18.
    EXPECT_DOUBLE_EQ(footing.effectiveOverburden(), 18.0);
    EXPECT_DOUBLE_EQ(footing.totalOverburden(), 18.0);
    EXPECT_DOUBLE_EQ(footing.unitWeightBelowBase(), 18.0);
}

struct WaterRow {
    const char* name;
    double h1, h2, water;
    GroundwaterCase expectedCase;
    double qEffective; // gamma = 18
    // 18 dry, or 18 − 10 = 8 when submerged.
    double gammaBelow;
};

class WaterTable : public ::testing::TestWithParam<WaterRow> {};

TEST_P(WaterTable, PlacesTheTableAndGivesTheOverburden) {
    const WaterRow& row = GetParam();
    const FootingCase footing = defaultCaseWith([&](FootingCase& f) {
        f.h1 = row.h1;
        f.h2 = row.h2;
        f.water = row.water;
    });
    EXPECT_EQ(footing.groundwaterCase(), row.expectedCase);
    EXPECT_NEAR(footing.effectiveOverburden(), row.qEffective, 1e-12);
    EXPECT_DOUBLE_EQ(footing.unitWeightBelowBase(), row.gammaBelow);
    // The total overburden ignores the water in every row: 18 × (h1 + h2).
    EXPECT_NEAR(footing.totalOverburden(), 18.0 * (row.h1 + row.h2), 1e-12);
}

// Levels count from the ground down, so negative water lies above it; for AtTheTopOfTheFooting,
// water at 0.5 of a depth of 1 gives q' = 18 × 0.5 dry + 8 × 0.5 submerged = 13.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaterTable,
    ::testing::Values(
        WaterRow{"FarBelowBase", 0.5, 0.5, 5.0, GroundwaterCase::BelowBase, 18.0, 18.0},
        // At the base the table counts as reaching it: q' from the dry formula, gamma' submerged.
        WaterRow{"AtTheBase", 0.5, 0.5, 1.0, GroundwaterCase::BelowBase, 18.0, 8.0},
        WaterRow{"JustBelowTheBase", 0.5, 0.5, 1.01, GroundwaterCase::BelowBase, 18.0, 18.0},
        WaterRow{"AtTheTopOfTheFooting", 0.5, 0.5, 0.5, GroundwaterCase::AcrossFooting,
                 18.0 * 0.5 + 8.0 * 0.5, 8.0},
        WaterRow{"AcrossTheFooting", 1.0, 0.5, 1.0, GroundwaterCase::AcrossFooting, 18.0 + 8.0 * 0.5, 8.0},
        WaterRow{"AtTheGroundSurface", 0.5, 0.5, 0.0, GroundwaterCase::InCover, 8.0, 8.0},
        // Above the ground: q' = (gamma - 10) D + 10 w.
        WaterRow{"AboveTheGround", 0.5, 0.5, -1.0, GroundwaterCase::InCover, 8.0 * 1.0 + 10.0 * -1.0, 8.0},
        // 0.1 + 0.7 is a hair below 0.8 as doubles; typed at the base, it is at the base.
        WaterRow{"TypedAtTheBaseDespiteRounding", 0.1, 0.7, 0.8, GroundwaterCase::BelowBase, 18.0 * 0.8, 8.0},
        // 0.1 + 0.2 is a hair above 0.3: typed at the top of the footing, it is across it.
        WaterRow{"TypedAtTheTopDespiteRounding", 0.1, 0.1 + 0.2, 0.3, GroundwaterCase::AcrossFooting,
                 18.0 * 0.3 + 8.0 * 0.1, 8.0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FootingCase, AcceptsAWidthAboveTheLength) {
    // Width 4 over length 2 gives 2: the ratio is not swapped to stay at or below 1.
    EXPECT_DOUBLE_EQ(defaultCaseWith([](FootingCase& f) { f.width = 4.0; }).aspectRatio(), 2.0);
}

TEST(FootingCase, ZeroLengthFaultsTheAspectRatio) {
    // Width 2 over length 0 is a division by zero; with width 0 too it is 0/0, an invalid
    // operation.
    expectFault([] { defaultCaseWith([](FootingCase& f) { f.length = 0; }).aspectRatio(); },
                FaultKind::DivisionByZero);
    expectFault(
        [] {
            defaultCaseWith([](FootingCase& f) {
                f.length = 0;
                f.width = 0;
            }).aspectRatio();
        },
        FaultKind::InvalidOperation);
}

TEST(FootingCase, HugeDimensionsOverflowInsteadOfGivingInfinity) {
    // 1e200 × 1e200 = 1e400, beyond the largest double of about 1.8e308.
    expectFault([] { defaultCaseWith([](FootingCase& f) { f.width = f.length = 1e200; }).area(); },
                FaultKind::Overflow);
}

TEST(DesignApproach, CaptionsInColumnOrder) {
    // Indexed by position in designApproaches, so both must list the approaches in the same order.
    const char* expected[] = {"DA-1,1", "DA-1,2", "DA-2", "DA-3"};
    for (size_t i = 0; i < designApproaches.size(); ++i)
        EXPECT_EQ(caption(designApproaches[i]), expected[i]);
}

} // namespace
} // namespace fundara::engine
