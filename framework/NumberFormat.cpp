/*
 * Converts doubles to text and back. FormatDecimal gives a set number of decimals with optional
 * thousand grouping, and switches to scientific notation once the integer part has more than
 * maxSignificant digits. FormatGeneral gives up to 15 significant digits without trailing zeros,
 * and FormatHex gives the 64-bit hex form. Rounding works on the exact decimal expansion of the
 * double, half away from zero, so 0.125 gives 0.13 at two places while 2.675, stored just below,
 * gives 2.67. TryTextToFloat reads text written with a given decimal separator.
 */
#include "framework/NumberFormat.h"

#include <algorithm>
#include <cctype>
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
    // Stripping leading zeros leaves an empty integer part for values below 1, so 0.5 becomes
    // digits "5000…" with pointPosition 0. Zero becomes all zeros, for which firstSignificant
    // returns -1.
    integer.erase(0, integer.find_first_not_of('0'));
    return {integer + fraction, int(integer.size())};
}

// Keeps the first `keep` digits, rounding half away from zero on the exact digits that follow;
// a carry out of the first digit makes the number one digit longer (pointPosition moves).
void roundTo(ExactDecimal& number, int keep) {
    // A keep past the last digit rounds nothing. A keep of 0 can still round up: 0.6 kept to 0
    // digits becomes "1" with pointPosition 1.
    const bool up = keep < int(number.digits.size()) && keep >= 0 && number.digits[size_t(keep)] >= '5';
    number.digits.resize(size_t(std::max(keep, 0)));
    if (!up)
        return;
    // Example: 9.96 kept to 2 digits turns "99" into "00", then a '1' is inserted, giving "100"
    // with pointPosition 2, which reads 10.0.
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

// "1.23456789E+12" (display and fixed formats) or "1.23456789E12" (general format).
std::string scientific(ExactDecimal number, int significant, std::string_view decimalSeparator,
                       bool signedExponent) {
    const int first = firstSignificant(number.digits);
    // The exponent counts the places from the first nonzero digit to the point. Example: 1234.5
    // has pointPosition 4 and first 0, so the exponent is 3.
    int exponent = number.pointPosition - first - 1;
    number.digits.erase(0, size_t(first));
    number.pointPosition = 1;
    roundTo(number, significant);
    exponent += number.pointPosition - 1; // a carry made 9.99...E+n into 1E+(n+1)
    std::string mantissa = number.digits.substr(0, size_t(significant));
    // Trailing zeros of the mantissa are dropped, so 1200 with 15 digits shows 1.2.
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    std::string text = mantissa.substr(0, 1);
    if (mantissa.size() > 1)
        text += std::string(decimalSeparator) + mantissa.substr(1);
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    if (!signedExponent)
        return text + "E" + (exponent < 0 ? "-" : "") + exponentDigits;
    // The signed form pads the exponent to two digits (E+03, E-07); the unsigned form does not
    // (E3, E-7).
    return text + (exponent < 0 ? "E-" : "E+") + (exponentDigits.size() < 2 ? "0" : "") + exponentDigits;
}

std::string grouped(const std::string& integer, std::string_view thousandSeparator) {
    if (thousandSeparator.empty())
        return integer;
    std::string text;
    for (size_t i = 0; i < integer.size(); ++i) {
        // A separator goes before each digit whose remaining count is a multiple of three:
        // "1234567" becomes 1,234,567.
        if (i > 0 && (integer.size() - i) % 3 == 0)
            text += thousandSeparator;
        text += integer[i];
    }
    return text;
}

std::string fixed(const ExactDecimal& number, const DecimalFormat& format) {
    std::string digits = number.digits;
    // Pads with zeros up to the requested decimals. FormatDecimal has already rounded at this
    // point, or at the significant-digit limit when that comes first.
    digits.resize(size_t(number.pointPosition + format.decimals), '0');
    std::string integer = digits.substr(0, size_t(number.pointPosition));
    if (integer.empty())
        integer = "0";
    integer = grouped(integer, format.thousandSeparator);
    if (format.decimals == 0)
        return integer;
    return integer + std::string(format.decimalSeparator) + digits.substr(size_t(number.pointPosition));
}

std::string nonFinite(double value) {
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

} // namespace

std::string FormatDecimal(double value, const DecimalFormat& format) {
    if (!std::isfinite(value))
        return nonFinite(value);
    DecimalFormat settled = format;
    settled.decimals = std::max(format.decimals, 0);

    ExactDecimal number = exactDecimal(std::fabs(value));
    const int first = firstSignificant(number.digits);
    if (first >= 0 && number.pointPosition <= format.maxSignificant)
        roundTo(number, std::min(number.pointPosition + settled.decimals, first + format.maxSignificant));

    // The minus sign is written only when a nonzero digit survives rounding, so -0.0, or -0.0004
    // at two decimals, shows 0.00.
    std::string text = std::signbit(value) && firstSignificant(number.digits) >= 0 ? "-" : "";
    if (number.pointPosition > format.maxSignificant)
        text += scientific(number, format.maxSignificant, format.decimalSeparator, true);
    else
        text += fixed(number, settled);
    return text;
}

std::string FormatFixed(double value, int decimals, std::string_view decimalSeparator) {
    return FormatDecimal(value, {decimals, displaySignificantDigits, decimalSeparator, ""});
}

std::string FormatGeneral(double value, std::string_view decimalSeparator) {
    constexpr int significant = 15;
    if (!std::isfinite(value))
        return nonFinite(value);
    ExactDecimal number = exactDecimal(std::fabs(value));
    const int first = firstSignificant(number.digits);
    if (first < 0)
        return "0";
    const std::string sign = std::signbit(value) ? "-" : "";
    // A magnitude below 1e-5 goes to scientific notation: 1e-6, stored as 9.99…E-7, rounds up
    // through the carry to 1E-6. Zero and -0 have already returned "0".
    if (number.pointPosition > significant || std::fabs(value) < 0.00001)
        return sign + scientific(number, significant, decimalSeparator, false);
    roundTo(number, first + significant);
    // Rounding can carry into a sixteenth integer digit: 999999999999999.9 becomes 1E15.
    if (number.pointPosition > significant)
        return sign + scientific(number, significant, decimalSeparator, false);
    std::string integer = number.digits.substr(0, size_t(number.pointPosition));
    std::string fraction = number.digits.substr(size_t(number.pointPosition));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (integer.empty())
        integer = "0";
    return sign + integer + (fraction.empty() ? "" : std::string(decimalSeparator) + fraction);
}

std::string FormatHex(int64_t value) {
    char buffer[20];
    // The cast gives negative values their two's complement, so -1 becomes FFFFFFFFFFFFFFFF.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, uint64_t(value), 16).ptr;
    std::string text(buffer, end);
    for (char& ch : text)
        ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

std::optional<double> TryTextToFloat(std::string_view text, std::string_view decimalSeparator) {
    // Only spaces are trimmed; empty or all-space text gives no value.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // The C library reads only '.', so the locale's separator is swapped for it; a '.' that is
    // not the separator must not slip through that way.
    if (decimalSeparator != "." && text.find('.') != std::string_view::npos)
        return std::nullopt;
    std::string plain(text);
    // Only the first separator is replaced. A second one stays, from_chars stops at it, and the
    // end check then refuses the text: "1,2,3" fails.
    if (const size_t at = plain.find(decimalSeparator); !decimalSeparator.empty() && at != std::string::npos)
        plain.replace(at, decimalSeparator.size(), ".");
    std::string_view digits = plain;
    // from_chars does not accept a leading '+', so a single one is removed here, and "+-5" or
    // "++5" are refused.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-') || digits.starts_with('+'))
            return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must parse. Values out of range, and "inf" or "nan", which from_chars reads
    // as non-finite, give no value.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace fundara::framework
