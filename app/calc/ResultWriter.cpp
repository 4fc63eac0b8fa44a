/*
 * Writes each case's figures as CSV rows while RunCalculation runs. A RowSink keeps the current
 * cell's Vd, Rd and utilisation until its FS arrives, then writes the finished row; on an
 * ArithmeticFault it writes any half-filled cell and then a fault row. Figures are either the
 * window's fixed-decimal text or shortest round-trip numbers.
 */
#include "app/calc/ResultWriter.h"

#include "app/calc/Csv.h"
#include "framework/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace fundara::app::calc {

namespace {

using namespace engine;

// Display always uses "." as the decimal point; Raw ignores decimals and gives the shortest text
// that reads back as the same double.
std::string figure(double value, int decimals, FigureStyle style) {
    if (style == FigureStyle::Display)
        return framework::FormatFixed(value, decimals, ".");
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Vd/Rd, the code's own check; meaningless without a positive resistance.
std::string utilisation(double Vd, double Rd, FigureStyle style) {
    // The negated test also catches NaN, so a zero, negative or NaN resistance leaves the field
    // empty, as does an infinite ratio such as Vd = 1e308 with Rd = 1e-10.
    if (!(Rd > 0))
        return "";
    const double ratio = Vd / Rd;
    return std::isfinite(ratio) ? figure(ratio, 2, style) : "";
}

const char* conditionName(DrainageCondition condition) {
    return condition == DrainageCondition::Undrained ? "undrained" : "drained";
}

// One line of the results table; figures left empty were not reached.
struct ResultRow {
    std::string condition, approach, Vd, Rd, FS, passes, utilisation, message;
};

// Holds back each cell's Vd and Rd until its FS is known, since they share one row.
class RowSink : public CellSink {
public:
    RowSink(std::ostream& out, FigureStyle style, const std::string& name)
        : out_(out), style_(style), name_(name) {}

    // Clearing the pending row means a fault in this cell before DesignFigures writes only the
    // fault row.
    void BeginCell(DrainageCondition condition, DesignApproach approach) override {
        condition_ = condition;
        approach_ = approach;
        pending_.reset();
    }
    void DesignFigures(DrainageCondition, DesignApproach, double Vd, double Rd) override {
        pending_ = CellRow(Vd, Rd);
    }
    void SafetyFactor(DrainageCondition, DesignApproach, double FS) override {
        // Requires DesignFigures to have come first in this cell, which is the order
        // RunCalculation keeps.
        pending_->FS = figure(FS, 2, style_);
        pending_->passes = passes(FS) ? "yes" : "no";
        Write(*pending_);
        pending_.reset();
    }

    // A cell whose FS faulted still shows its Vd and Rd, as the window does.
    void Fault(const ArithmeticFault& fault) {
        // pending_ holds a value only when the fault came after DesignFigures, that is, while
        // computing the safety factor.
        if (pending_)
            Write(*pending_);
        // The approach is that of the cell last begun, and the error text gets a closing full
        // stop.
        Write(
            {"fault", std::string(caption(approach_)), "", "", "", "", "", std::string(fault.what()) + "."});
    }

private:
    ResultRow CellRow(double Vd, double Rd) const {
        return {conditionName(condition_),
                std::string(caption(approach_)),
                figure(Vd, 0, style_),
                figure(Rd, 0, style_),
                "",
                "",
                utilisation(Vd, Rd, style_),
                ""};
    }

    void Write(const ResultRow& row) {
        out_ << CsvField(name_) << ',' << row.condition << ',' << CsvField(row.approach) << ',' << row.Vd
             << ',' << row.Rd << ',' << row.FS << ',' << row.passes << ',' << row.utilisation << ','
             << CsvField(row.message) << '\n';
    }

    std::ostream& out_;
    FigureStyle style_;
    // Refers to the row's name, which must outlive the sink; the sink in WriteCase lives only for
    // that call.
    const std::string& name_;
    DrainageCondition condition_ = DrainageCondition::Undrained;
    DesignApproach approach_ = DesignApproach::DA1C2;
    std::optional<ResultRow> pending_;
};

} // namespace

void ResultWriter::WriteHeader() {
    out_ << "case,condition,approach,Vd,Rd,FS,passes,utilisation,message\n";
}

// A fresh sink per case, so nothing pending carries over between cases; catching the fault here
// lets the next case go on.
void ResultWriter::WriteCase(const FootingCaseRow& row) {
    RowSink sink(out_, style_, row.name);
    try {
        RunCalculation(row.footing, sink);
    } catch (const ArithmeticFault& fault) {
        sink.Fault(fault);
    }
}

} // namespace fundara::app::calc
