#include "framework/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fundara::framework {

namespace {

// The digits of a non-negative finite double exactly as it is: a double has at most 309 integer
// digits and 1074 binary places, each of which ends in exactly one more decimal digit.
struct ExactDecimal {
    std::string digits; // integer digits then fraction digits, no leading zeros before the point
    int pointPosition;  // how many of `digits` are integer digits
};

ExactDecimal exactDecimal(double magnitude) {
    char buffer[1500];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 1074).ptr;
    std::string_view text(buffer, size_t(end - buffer));
    const size_t point = text.find('.');
    std::string integer(text.substr(0, point));
    std::string fraction(text.substr(point + 1));
    integer.erase(0, integer.find_first_not_of('0'));
    return {integer + fraction, int(integer.size())};
}

// Keeps the first `keep` digits, rounding half away from zero on the exact digits that follow;
// a carry out of the first digit makes the number one digit longer (pointPosition moves).
void roundTo(ExactDecimal& number, int keep) {
    const bool up = keep < int(number.digits.size()) && keep >= 0 && number.digits[size_t(keep)] >= '5';
    number.digits.resize(size_t(std::max(keep, 0)));
    if (!up)
        return;
    int i = keep - 1;
    for (; i >= 0 && number.digits[size_t(i)] == '9'; --i)
        number.digits[size_t(i)] = '0';
    if (i >= 0) {
        ++number.digits[size_t(i)];
    } else {
        number.digits.insert(number.digits.begin(), '1');
        ++number.pointPosition;
    }
}

int firstSignificant(const std::string& digits) {
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? -1 : int(first);
}

std::string scientific(ExactDecimal number, std::string_view decimalSeparator) {
    const int first = firstSignificant(number.digits);
    int exponent = number.pointPosition - first - 1;
    number.digits.erase(0, size_t(first));
    number.pointPosition = 1;
    roundTo(number, maxSignificantDigits);
    exponent += number.pointPosition - 1; // a carry made 9.99...E+n into 1E+(n+1)
    std::string mantissa = number.digits.substr(0, maxSignificantDigits);
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    std::string text = mantissa.substr(0, 1);
    if (mantissa.size() > 1)
        text += std::string(decimalSeparator) + mantissa.substr(1);
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    return text + (exponent < 0 ? "E-" : "E+") + (exponentDigits.size() < 2 ? "0" : "") + exponentDigits;
}

std::string fixed(const ExactDecimal& number, int decimals, std::string_view decimalSeparator) {
    std::string digits = number.digits;
    const int wanted = number.pointPosition + decimals;
    digits.resize(size_t(std::max(wanted, 0)), '0');
    std::string integer = digits.substr(0, size_t(number.pointPosition));
    if (integer.empty())
        integer = "0";
    if (decimals == 0)
        return integer;
    std::string fraction = number.pointPosition >= 0 ? digits.substr(size_t(number.pointPosition)) : "";
    fraction.resize(size_t(decimals), '0');
    return integer + std::string(decimalSeparator) + fraction;
}

} // namespace

std::string FormatFixed(double value, int decimals, std::string_view decimalSeparator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    decimals = std::max(decimals, 0);

    ExactDecimal number = exactDecimal(std::fabs(value));
    const int first = firstSignificant(number.digits);
    if (first >= 0 && number.pointPosition <= maxSignificantDigits)
        roundTo(number, std::min(number.pointPosition + decimals, first + maxSignificantDigits));

    std::string text = std::signbit(value) && firstSignificant(number.digits) >= 0 ? "-" : "";
    if (number.pointPosition > maxSignificantDigits)
        text += scientific(number, decimalSeparator);
    else
        text += fixed(number, decimals, decimalSeparator);
    return text;
}

} // namespace fundara::framework
