/*
 * Checks the verification that follows the resistance: designAction, equivalentSafetyFactor and
 * passes, over the default inputs for both drainage conditions and all four approaches, then for a
 * very small friction angle, zero width, a factor of exactly one, negative loads, no action, and
 * the fixed fault messages.
 */
#include "EngineFixtures.h"

#include <cmath>

namespace fundara::engine {
namespace {

using testing::defaultCase;
using testing::defaultCaseWith;
using testing::expectFault;

struct CellRow {
    DrainageCondition condition;
    DesignApproach approach;
    double Vd, Rd, FS;
};

// The twenty-four figures of the default inputs (Vk = 426).
constexpr CellRow defaultFigures[] = {
    {DrainageCondition::Undrained, DesignApproach::DA1C1, 585.6, 812.389, 1.90702},
    {DrainageCondition::Undrained, DesignApproach::DA1C2, 447.0, 600.850, 1.41045},
    {DrainageCondition::Undrained, DesignApproach::DA2, 585.6, 580.278, 1.90702},
    {DrainageCondition::Undrained, DesignApproach::DA3, 585.6, 600.850, 1.41045},
    {DrainageCondition::Drained, DesignApproach::DA1C1, 585.6, 1233.402, 2.89531},
    {DrainageCondition::Drained, DesignApproach::DA1C2, 447.0, 765.996, 1.79811},
    {DrainageCondition::Drained, DesignApproach::DA2, 585.6, 881.001, 2.89531},
    {DrainageCondition::Drained, DesignApproach::DA3, 585.6, 765.996, 1.79811},
};

// Vd 585.6 = 1.35 × 356 + 1.5 × 70 and 447.0 = 356 + 1.3 × 70, 356 being the permanent part of Vk
// = 426; FS undoes the resistance factor over Vk, so 812.389/426 = 1.90702 and DA-2's 580.278 ×
// 1.4 / 426 gives the same.
TEST(VerificationFigures, TheDefaultTable) {
    const FootingCase footing = defaultCase();
    for (const CellRow& row : defaultFigures) {
        SCOPED_TRACE(std::string(caption(row.approach)) +
                     (row.condition == DrainageCondition::Undrained ? " undrained" : " drained"));
        const double Rd = designResistance(footing, row.condition, row.approach);
        const double FS = equivalentSafetyFactor(Rd, footing, row.approach);
        EXPECT_NEAR(designAction(footing, row.approach), row.Vd, 1e-9);
        EXPECT_NEAR(Rd, row.Rd, 1e-3);
        EXPECT_NEAR(FS, row.FS, 1e-5);
        EXPECT_TRUE(passes(FS));
    }
}

TEST(VerificationFigures, TinyFrictionAngleFailsTheDrainedChecks) {
    const FootingCase footing = defaultCaseWith([](FootingCase& f) { f.phi = 0.01; });
    const double expected[] = {0.46, 0.40, 0.46, 0.40}; // column order
    for (size_t i = 0; i < designApproaches.size(); ++i) {
        const DesignApproach approach = designApproaches[i];
        // DA-1,1 gives 194.973/426 ≈ 0.46, well short of passing.
        const double FS = equivalentSafetyFactor(drainedResistance(footing, approach), footing, approach);
        EXPECT_NEAR(FS, expected[i], 0.005) << caption(approach);
        EXPECT_FALSE(passes(FS));
    }
}

TEST(VerificationFigures, ZeroWidthGivesZeroEverywhere) {
    const FootingCase footing = defaultCaseWith([](FootingCase& f) { f.width = 0; });
    for (DrainageCondition condition : drainageConditions)
        for (DesignApproach approach : designApproaches) {
            const double Rd = designResistance(footing, condition, approach);
            EXPECT_EQ(Rd, 0.0);
            // Zero width zeroes the area and so Rd, while P keeps the action nonzero, so FS is
            // 0/Vk = 0.
            EXPECT_EQ(equivalentSafetyFactor(Rd, footing, approach), 0.0);
        }
}

TEST(VerificationFigures, FactorOfExactlyOneDoesNotPass) {
    // No strength and no footing thickness: the undrained resistance is the cover's weight,
    // which is all the action there is.
    const FootingCase footing = defaultCaseWith([](FootingCase& f) {
        f.h1 = 0;
        f.h2 = 1;
        f.cu = 0;
        f.P = f.Q = 0;
    });
    const double Rd = undrainedResistance(footing, DesignApproach::DA1C1);
    const double FS = equivalentSafetyFactor(Rd, footing, DesignApproach::DA1C1);
    // Rd = 18 × 1 × 4 = 72 with cu = 0, and the only action is the same 72 of cover, so FS is
    // exactly 1.
    EXPECT_EQ(FS, 1.0);
    EXPECT_FALSE(passes(FS));
    // passes is strict: only factors above 1 pass, starting at the next double.
    EXPECT_TRUE(passes(std::nextafter(1.0, 2.0)));
}

TEST(VerificationFigures, NegativeActionsGiveANegativeFactor) {
    const FootingCase footing = defaultCaseWith([](FootingCase& f) { f.P = -1000; });
    const double FS = equivalentSafetyFactor(812.389, footing, DesignApproach::DA1C1);
    // Vk becomes −1000 + 70 + 86 = −844, the 86 being the rest of the default 426, so the factor
    // is negative and fails.
    EXPECT_LT(FS, 0.0);
    EXPECT_FALSE(passes(FS));
}

TEST(VerificationFigures, NoActionFaultsAtTheFactorOfSafety) {
    const FootingCase noAction = defaultCaseWith([](FootingCase& f) {
        f.width = 0;
        f.P = f.Q = 0;
    });
    // Zero width and no loads leave Vk = 0: 0/0 is invalid and 10/0 a division by zero.
    expectFault([&] { equivalentSafetyFactor(0.0, noAction, DesignApproach::DA1C2); },
                FaultKind::InvalidOperation);
    expectFault([&] { equivalentSafetyFactor(10.0, noAction, DesignApproach::DA1C2); },
                FaultKind::DivisionByZero);
}

TEST(ArithmeticFault, FixedMessages) {
    EXPECT_STREQ(ArithmeticFault(FaultKind::DivisionByZero).what(), "Floating point division by zero");
    EXPECT_STREQ(ArithmeticFault(FaultKind::InvalidOperation).what(), "Invalid floating point operation");
    EXPECT_STREQ(ArithmeticFault(FaultKind::Overflow).what(), "Floating point overflow");
}

} // namespace
} // namespace fundara::engine
