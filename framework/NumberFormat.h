#pragma once

#include <string>
#include <string_view>

namespace fundara::framework {

// The most significant digits a figure is shown with; beyond them places show as zeros, and a
// figure with more integer digits than this is shown in scientific notation.
constexpr int maxSignificantDigits = 10;

// Fixed-point text of `value` with `decimals` places after `decimalSeparator` (none and no
// separator for 0), a leading '-' for negative figures, no thousands separators. The value is
// taken to the nearest number with that many digits, exactly halfway going away from zero,
// judged on the exact value of the double. A figure that rounds to zero shows no sign.
// Scientific notation looks like "1.23456789E+12": at most ten significant digits, trailing
// zeros dropped.
std::string FormatFixed(double value, int decimals, std::string_view decimalSeparator = ".");

} // namespace fundara::framework
