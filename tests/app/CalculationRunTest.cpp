/*
 * Calls RunCalculation directly, with a sink that records each call it receives. A full run visits
 * eight cells, two drainage conditions times four design approaches, handing on Vd and Rd and then
 * FS for each. A fault throws ArithmeticFault, and by then exactly the events before it have been
 * handed on.
 */
#include "app/CalculationRun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fundara::app {
namespace {

using namespace engine;

// Records what a run hands on, in order, as short lines such as "U DA-1,2 Vd Rd".
class RecordingSink : public CellSink {
public:
    // The figures are ignored; only which cell was reported, and in what order, is recorded.
    void DesignFigures(DrainageCondition condition, DesignApproach approach, double, double) override {
        events.push_back(Cell(condition, approach) + " Vd Rd");
    }
    void SafetyFactor(DrainageCondition condition, DesignApproach approach, double) override {
        events.push_back(Cell(condition, approach) + " FS");
    }
    std::vector<std::string> events;

private:
    static std::string Cell(DrainageCondition condition, DesignApproach approach) {
        return (condition == DrainageCondition::Undrained ? "U " : "D ") + std::string(caption(approach));
    }
};

// These are the same eleven values as the default CSV row in the tool test.
FootingCase defaults() {
    return {2, 2, 0.5, 0.5, 18, 30, 5, 20, 5, 270, 70};
}

// This builds the 16 events of a full run, two per cell, in the run's fixed order.
std::vector<std::string> fullRun() {
    std::vector<std::string> events;
    for (const char* condition : {"U ", "D "})
        for (const char* approach : {"DA-1,2", "DA-1,1", "DA-2", "DA-3"}) {
            events.push_back(std::string(condition) + approach + " Vd Rd");
            events.push_back(std::string(condition) + approach + " FS");
        }
    return events;
}

TEST(CalculationRun, VisitsTheEightCellsInTheirFixedOrder) {
    RecordingSink sink;
    RunCalculation(defaults(), sink);
    EXPECT_EQ(sink.events, fullRun());
}

struct StopRow {
    const char* name;
    FootingCase footing;
    FaultKind kind;
    // The stop point is counted in events, not cells: 1 means Vd and Rd of the first cell were
    // handed on and its FS faulted.
    size_t eventsBeforeTheStop;
};

class CalculationStop : public ::testing::TestWithParam<StopRow> {};

TEST_P(CalculationStop, StopsAtTheFaultKeepingWhatWasHandedOn) {
    const StopRow& row = GetParam();
    RecordingSink sink;
    try {
        RunCalculation(row.footing, sink);
        FAIL() << "no fault";
    } catch (const ArithmeticFault& fault) {
        EXPECT_EQ(fault.kind(), row.kind);
    }
    const auto expected = fullRun();
    // Whatever was handed on before the throw has to be a prefix of the full run of exactly that
    // length.
    EXPECT_EQ(sink.events,
              std::vector<std::string>(expected.begin(), expected.begin() + long(row.eventsBeforeTheStop)));
}

// An empty {} sets every footing field to zero. SteepFrictionAngle stops at 10 events: eight
// undrained ones, then the Vd/Rd and FS of drained DA-1,2. Each row's name also becomes its test
// name.
INSTANTIATE_TEST_SUITE_P(
    Faults, CalculationStop,
    ::testing::Values(
        StopRow{"ZeroLength", {2, 0, 0.5, 0.5, 18, 30, 5, 20, 5, 270, 70}, FaultKind::DivisionByZero, 0},
        StopRow{"EverythingZero", {}, FaultKind::InvalidOperation, 0},
        // Vd and Rd of undrained DA-1,2 are shown, then its FS faults.
        StopRow{"NoActionNoResistance", {0, 2, 0, 0, 18, 30, 5, 20, 5, 0, 0}, FaultKind::InvalidOperation, 1},
        StopRow{"NoActionSomeResistance", {1, 2, 0, 0, 18, 30, 5, 20, 5, 0, 0}, FaultKind::DivisionByZero, 1},
        // All twelve undrained figures, then the first drained cell faults.
        StopRow{
            "ZeroFrictionAngle", {2, 2, 0.5, 0.5, 18, 30, 5, 0, 5, 270, 70}, FaultKind::DivisionByZero, 8},
        // DA-1,2 with its factored angle fits; DA-1,1 overflows.
        StopRow{
            "SteepFrictionAngle", {2, 2, 0.5, 0.5, 18, 30, 5, 89.77, 5, 270, 70}, FaultKind::Overflow, 10}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace fundara::app
