/*
 * Computes the design bearing resistance Rd and the equivalent factor of safety. The undrained
 * formula divides cu by gammaCu and uses Nc = pi + 2 and the total overburden. The drained formula
 * reduces tan phi' and c', takes Nq, Nc and Ngamma from bearingFactors, and uses the effective
 * overburden and the unit weight below the base. Both multiply the pressure by B·L and divide by
 * gammaR; designResistance picks one of them for the drainage condition.
 */
#include "engine/BearingResistance.h"
#include "engine/Checked.h"

#include <numbers>

namespace fundara::engine {

namespace {

constexpr double pi = std::numbers::pi;

Checked radians(Checked degrees) {
    return degrees * pi / 180.0;
}
Checked degrees(Checked radians) {
    return radians * 180.0 / pi;
}

// With no factor on tan phi' the input angle is used as it is, without a round trip through
// the arctangent.
Checked designFrictionAngle(double phi, double gammaPhi) {
    // Comparing exactly with 1.0 is enough, because the factor sets store 1.0 literally.
    if (gammaPhi == 1.0)
        return phi;
    // Example: phi = 30 with gammaPhi = 1.25 gives atan(0.5774 / 1.25) ≈ 24.8 degrees.
    return degrees(atan(tan(radians(phi)) / gammaPhi));
}

} // namespace

double undrainedResistance(const FootingCase& footing, DesignApproach approach) {
    const PartialFactorSet factors = partialFactors(approach);
    const Checked r = footing.aspectRatio();
    const Checked cud = Checked(footing.cu) / factors.gammaCu;
    // A square footing (r = 1) gives sc = 1.2.
    const Checked sc = 1.0 + 0.2 * r;
    const Checked Nc = pi + 2.0;
    const Checked q = footing.totalOverburden();
    // Example for DA1C1 with cu = 50, a square 2 m footing and q = 27: qR = 5.1416·50·1.2 + 27 ≈
    // 335.5, so Rd ≈ 1342.
    const Checked qR = Nc * cud * sc + q;
    return (qR * footing.width * footing.length / factors.gammaR).value();
}

BearingFactors bearingFactors(double designPhiDegrees) {
    const Checked phi = radians(designPhiDegrees);
    const Checked tanPhi = tan(phi);
    const Checked tanHalfAngle = tan(radians(45.0 + Checked(designPhiDegrees) / 2.0));
    // At 30 degrees: Nq ≈ 6.134·3 = 18.40, Nc ≈ 30.14 and Ngamma ≈ 20.09.
    const Checked Nq = exp(pi * tanPhi) * (tanHalfAngle * tanHalfAngle);
    // A design angle of 0 makes tanPhi 0, so this division raises DivisionByZero before Nc or sc
    // are formed.
    const Checked cotPhi = 1.0 / tanPhi;
    const Checked Nc = (Nq - 1.0) * cotPhi;
    const Checked Ngamma = 2.0 * (Nq - 1.0) * tanPhi;
    return {Nq.value(), Nc.value(), Ngamma.value()};
}

double drainedResistance(const FootingCase& footing, DesignApproach approach) {
    const PartialFactorSet factors = partialFactors(approach);
    const Checked phid = designFrictionAngle(footing.phi, factors.gammaPhi);
    const Checked cd = Checked(footing.c) / factors.gammaC;
    const BearingFactors N = bearingFactors(phid.value());
    const Checked Nq = N.Nq;

    const Checked r = footing.aspectRatio();
    const Checked sq = 1.0 + r * sin(radians(phid));
    const Checked sgamma = 1.0 - 0.3 * r;
    const Checked sc = (sq * Nq - 1.0) / (Nq - 1.0);

    const Checked qEffective = footing.effectiveOverburden();
    const Checked gammaBelow = footing.unitWeightBelowBase();
    const Checked qR =
        cd * N.Nc * sc + qEffective * Nq * sq + 0.5 * gammaBelow * footing.width * N.Ngamma * sgamma;
    // Unlike the undrained formula, the pressure is divided by gammaR before it is multiplied by
    // the area.
    return (qR / factors.gammaR * footing.width * footing.length).value();
}

double designResistance(const FootingCase& footing, DrainageCondition condition, DesignApproach approach) {
    return condition == DrainageCondition::Undrained ? undrainedResistance(footing, approach)
                                                     : drainedResistance(footing, approach);
}

// Rd without the resistance factor, against the unfactored actions.
double equivalentSafetyFactor(double Rd, const FootingCase& footing, DesignApproach approach) {
    // Multiplying by gammaR undoes the resistance factor, giving Rd·gammaR / Vk. Example: 1342·1 /
    // 722 ≈ 1.86, which passes. A zero Vk raises ArithmeticFault.
    const Checked Vk = characteristicAction(footing);
    return (Checked(Rd) * partialFactors(approach).gammaR / Vk).value();
}

} // namespace fundara::engine
