/*
 * Drives one calculation through a CellSink: for each drainage condition, and each approach in
 * cellVisitOrder, it announces the cell, computes Vd and Rd, hands both on, then the equivalent
 * safety factor, which is derived from Rd rather than Vd.
 */
#include "app/CalculationRun.h"

namespace fundara::app {

using namespace engine;

void RunCalculation(const FootingCase& footing, CellSink& sink) {
    for (DrainageCondition condition : drainageConditions) {
        for (DesignApproach approach : cellVisitOrder) {
            sink.BeginCell(condition, approach);
            const double Vd = designAction(footing, approach);
            const double Rd = designResistance(footing, condition, approach);
            sink.DesignFigures(condition, approach, Vd, Rd);
            sink.SafetyFactor(condition, approach, equivalentSafetyFactor(Rd, footing, approach));
        }
    }
}

} // namespace fundara::app
