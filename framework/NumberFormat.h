#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fundara::framework {

// How a figure is written in fixed-point notation. The value is taken to the nearest number with
// `decimals` places and at most `maxSignificant` significant digits (places beyond them show as
// zeros), exactly halfway going away from zero, judged on the exact value of the double. A
// figure with more integer digits than `maxSignificant` is written in scientific notation
// ("1.23456789E+12": the significant digits without trailing zeros). A figure that rounds to
// zero shows no sign. An empty thousand separator means no grouping.
struct DecimalFormat {
    int decimals = 0;
    int maxSignificant = 18;
    std::string_view decimalSeparator = ".";
    std::string_view thousandSeparator = "";
};

std::string FormatDecimal(double value, const DecimalFormat& format);

// The results table's rule: at most ten significant digits, no grouping.
constexpr int displaySignificantDigits = 10;
std::string FormatFixed(double value, int decimals, std::string_view decimalSeparator = ".");

// The framework's general format ("%g"): the shortest text of at most 15 significant digits,
// fixed-point while the value is at least 0.00001 and has at most 15 integer digits, otherwise
// scientific ("1E20", "1.5E-7").
std::string FormatGeneral(double value, std::string_view decimalSeparator = ".");

// Upper-case hexadecimal digits of the 64-bit pattern, no minimum width ("%x").
std::string FormatHex(int64_t value);

// Reads a decimal number written with `decimalSeparator`: blanks around it, an optional sign,
// digits with an optional fraction, an optional exponent. Nothing else is accepted, no grouping
// and no other separator; a number beyond the range of a double is refused too.
std::optional<double> TryTextToFloat(std::string_view text, std::string_view decimalSeparator);

} // namespace fundara::framework
