#pragma once

#include "app/CalculationRun.h"
#include "app/calc/CaseTable.h"

#include <ostream>

namespace fundara::app::calc {

enum class FigureStyle { Display, Raw };

// Writes the results table: one row per cell as the window fills it, and after a fault one
// `fault` row with the message the error box shows; the next case goes on.
class ResultWriter {
public:
    ResultWriter(std::ostream& out, FigureStyle style) : out_(out), style_(style) {}

    void WriteHeader();
    void WriteCase(const FootingCaseRow& row);

private:
    std::ostream& out_;
    FigureStyle style_;
};

} // namespace fundara::app::calc
