/*
 * Turns a footing case into vertical actions. partialFactors picks the factor set of a design
 * approach, and selfWeight weighs the footing and its soil cover, with the weights depending on
 * where the water table lies. designAction then adds P and Q with the approach's factors, and
 * characteristicAction adds them unfactored. Every sum goes through Checked, so an overflow raises
 * ArithmeticFault instead of returning infinity.
 */
#include "engine/BearingResistance.h"
#include "engine/Checked.h"

namespace fundara::engine {

PartialFactorSet partialFactors(DesignApproach approach) {
    switch (approach) {
    case DesignApproach::DA1C1:
        return {1.35, 1.5, 1.0, 1.0, 1.0, 1.0};
    case DesignApproach::DA1C2:
        return {1.0, 1.3, 1.4, 1.25, 1.25, 1.0};
    case DesignApproach::DA2:
        return {1.35, 1.5, 1.0, 1.0, 1.0, 1.4};
    case DesignApproach::DA3:
        return {1.35, 1.5, 1.4, 1.25, 1.25, 1.0};
    }
    // The switch covers all four enumerators, so this line is reached only by a value outside
    // them; it gives the DA1C1 set.
    return {1.35, 1.5, 1.0, 1.0, 1.0, 1.0};
}

// The footing (25, or 15 below the table) and the soil cover on it (gamma, or gamma - 10 below
// the table) over the plan area; the three cases meet where the table crosses a boundary.
double selfWeight(const FootingCase& footing) {
    const Checked gamma = footing.gamma;
    const Checked h1 = footing.h1;
    const Checked h2 = footing.h2;
    const Checked w = footing.water;
    const Checked D = footing.baseDepth();
    const Checked A = footing.area();
    // With B = L = 2, h1 = 0.5, h2 = 1 and gamma = 18, a table at 3 m is BelowBase: (18·1 +
    // 25·0.5)·4 = 122. A table at 1.2 m is AcrossFooting: (18 + 25·0.2 + 15·0.3)·4 = 110.
    switch (footing.groundwaterCase()) {
    case GroundwaterCase::BelowBase:
        return ((gamma * h2 + footingUnitWeight * h1) * A).value();
    case GroundwaterCase::AcrossFooting:
        return ((gamma * h2 + footingUnitWeight * (w - h2) + submergedFootingUnitWeight * (D - w)) * A)
            .value();
    case GroundwaterCase::InCover:
        return ((gamma * w + (gamma - waterUnitWeight) * (h2 - w) + submergedFootingUnitWeight * h1) * A)
            .value();
    }
    return 0;
}

double designAction(const FootingCase& footing, DesignApproach approach) {
    const PartialFactorSet factors = partialFactors(approach);
    const Checked W = selfWeight(footing);
    // W is permanent, so it takes gammaG with P. Example for DA1C1 with P = 500, W = 122, Q = 100:
    // 1.35·622 + 1.5·100 = 989.7.
    return (factors.gammaG * (footing.P + W) + factors.gammaQ * Checked(footing.Q)).value();
}

double characteristicAction(const FootingCase& footing) {
    const Checked W = selfWeight(footing);
    return (footing.P + W + footing.Q).value();
}

} // namespace fundara::engine
