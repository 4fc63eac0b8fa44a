#pragma once

#include "engine/BearingResistance.h"

#include <string>
#include <string_view>
#include <vector>

namespace fundara::app::calc {

struct FootingCaseRow {
    std::string name; // the `case` column's text, else the 1-based number of the data row
    engine::FootingCase footing;
};

// Reads a whole table of footing cases: a header naming the eleven inputs by their field names
// in any order (and optionally `case`), then one case per line with "." as the decimal point.
// Blank lines are skipped. Anything else wrong throws InputError naming the line and column,
// before any case is returned, so that a bad file never yields a partial table.
std::vector<FootingCaseRow> ReadCaseTable(std::string_view text);

} // namespace fundara::app::calc
