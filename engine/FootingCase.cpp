/*
 * Derives the geometry and soil quantities of a footing case that the action and resistance
 * formulas use. These are the plan area, the base depth D = h1 + h2, the ratio B/L, where the
 * water table lies, the overburden at the base and the unit weight below it. Each step goes
 * through Checked, so a length of 0 makes aspectRatio raise DivisionByZero.
 */
#include "engine/BearingResistance.h"
#include "engine/Checked.h"

namespace fundara::engine {

double FootingCase::area() const {
    return (Checked(width) * length).value();
}

double FootingCase::baseDepth() const {
    return (Checked(h1) + h2).value();
}

double FootingCase::aspectRatio() const {
    return (Checked(width) / length).value();
}

GroundwaterCase FootingCase::groundwaterCase() const {
    const double D = baseDepth();
    // Written as a negation, so a table at the base within depthTolerance counts as BelowBase, and
    // so does a NaN difference. For example, D summed from 0.1 + 0.7 with water typed as 0.8 gives
    // a tiny negative difference.
    if (!(D - water > depthTolerance))
        return GroundwaterCase::BelowBase;
    // Otherwise the table lies within the footing thickness h1.
    if (h2 - water > depthTolerance)
        return GroundwaterCase::InCover;
    return GroundwaterCase::AcrossFooting;
}

double FootingCase::effectiveOverburden() const {
    const Checked D = baseDepth();
    if (groundwaterCase() == GroundwaterCase::BelowBase)
        return (gamma * D).value();
    // gamma is used above the table and gamma − 10 between the table and the base. Example: gamma
    // = 18, D = 1.5, water = 1.0 gives 18 + 8·0.5 = 22.
    return (Checked(gamma) * water + (Checked(gamma) - waterUnitWeight) * (D - water)).value();
}

double FootingCase::totalOverburden() const {
    return (Checked(gamma) * baseDepth()).value();
}

double FootingCase::unitWeightBelowBase() const {
    // A table exactly at the base counts here as submerged soil, while groundwaterCase calls the
    // same case BelowBase.
    const bool tableReachesBase = water - baseDepth() <= depthTolerance;
    return tableReachesBase ? (Checked(gamma) - waterUnitWeight).value() : gamma;
}

std::string_view caption(DesignApproach approach) {
    switch (approach) {
    case DesignApproach::DA1C1:
        return "DA-1,1";
    case DesignApproach::DA1C2:
        return "DA-1,2";
    case DesignApproach::DA2:
        return "DA-2";
    case DesignApproach::DA3:
        return "DA-3";
    }
    // Reached only by a value outside the four enumerators.
    return "";
}

} // namespace fundara::engine
