#pragma once

#include "engine/BearingResistance.h"

#include <array>

namespace fundara::app {

// The order in which a calculation visits the cells of the results table, in each condition:
// it differs from the column order, and a fault shows which cells were reached before it.
constexpr std::array<engine::DesignApproach, 4> cellVisitOrder{
    engine::DesignApproach::DA1C2, engine::DesignApproach::DA1C1, engine::DesignApproach::DA2,
    engine::DesignApproach::DA3};

// Receives each figure of a calculation as soon as it exists.
class CellSink {
public:
    virtual ~CellSink() = default;
    virtual void BeginCell(engine::DrainageCondition, engine::DesignApproach) {}
    virtual void DesignFigures(engine::DrainageCondition, engine::DesignApproach, double Vd, double Rd) = 0;
    virtual void SafetyFactor(engine::DrainageCondition, engine::DesignApproach, double FS) = 0;
};

// Visits the eight cells, undrained then drained. Vd and Rd of a cell are both computed before
// either is handed on; its FS comes after them. The first ArithmeticFault ends the run and
// reaches the caller: whatever the sink received before it stays valid.
void RunCalculation(const engine::FootingCase& footing, CellSink& sink);

} // namespace fundara::app
