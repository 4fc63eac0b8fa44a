#pragma once

// The bearing-resistance engine: pure functions over one footing case. Every figure is a double;
// every operation that would divide by zero, have no defined result or leave the range of a
// double raises ArithmeticFault instead of returning an infinity or a NaN.

#include "engine/ArithmeticFault.h"

#include <array>
#include <string_view>

namespace fundara::engine {

constexpr double waterUnitWeight = 10.0;   // kN/m3
constexpr double footingUnitWeight = 25.0; // kN/m3
constexpr double submergedFootingUnitWeight = footingUnitWeight - waterUnitWeight;

// Depths typed to the centimetre can sum to a double a hair away from the same depth typed
// directly (0.1 + 0.7 < 0.8); the water table is placed against the footing with this slack.
constexpr double depthTolerance = 1e-9; // m

enum class GroundwaterCase { BelowBase, AcrossFooting, InCover };

// The eleven inputs of one calculation, characteristic values, never factored in place.
struct FootingCase {
    double width = 0;  // B, m
    double length = 0; // L, m
    double h1 = 0;     // footing thickness, m
    double h2 = 0;     // soil cover above the footing, m
    double gamma = 0;  // bulk unit weight, kN/m3
    double cu = 0;     // undrained strength, kPa
    double c = 0;      // effective cohesion, kPa
    double phi = 0;    // effective friction angle, degrees
    double water = 0;  // depth of the water table below ground, m
    double P = 0;      // permanent action
    double Q = 0;      // variable action

    double area() const;
    double baseDepth() const;
    double aspectRatio() const;
    GroundwaterCase groundwaterCase() const;
    double effectiveOverburden() const;
    double totalOverburden() const;
    double unitWeightBelowBase() const;
};

// In the column order of the results table.
enum class DesignApproach { DA1C1, DA1C2, DA2, DA3 };
constexpr std::array<DesignApproach, 4> designApproaches{DesignApproach::DA1C1, DesignApproach::DA1C2,
                                                         DesignApproach::DA2, DesignApproach::DA3};
std::string_view caption(DesignApproach approach);

struct PartialFactorSet {
    double gammaG;   // multiplies permanent actions (P and W)
    double gammaQ;   // multiplies the variable action Q
    double gammaCu;  // divides cu
    double gammaPhi; // divides tan phi'
    double gammaC;   // divides c'
    double gammaR;   // divides the resistance
};

PartialFactorSet partialFactors(DesignApproach approach);
double selfWeight(const FootingCase& footing);
double designAction(const FootingCase& footing, DesignApproach approach);
double characteristicAction(const FootingCase& footing);

struct BearingFactors {
    double Nq;
    double Nc;
    double Ngamma;
};

BearingFactors bearingFactors(double designPhiDegrees);
double undrainedResistance(const FootingCase& footing, DesignApproach approach);
double drainedResistance(const FootingCase& footing, DesignApproach approach);

enum class DrainageCondition { Undrained, Drained };
constexpr std::array<DrainageCondition, 2> drainageConditions{DrainageCondition::Undrained,
                                                              DrainageCondition::Drained};

// Rd of the condition: undrained or drained resistance.
double designResistance(const FootingCase& footing, DrainageCondition condition, DesignApproach approach);
double equivalentSafetyFactor(double Rd, const FootingCase& footing, DesignApproach approach);

// The check is met only when FS is strictly above 1.
constexpr bool passes(double FS) {
    return FS > 1.0;
}

} // namespace fundara::engine
