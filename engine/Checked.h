#pragma once

#include "engine/ArithmeticFault.h"

#include <cmath>

namespace fundara::engine {

// A double whose every operation is checked as it happens, so that formulas read like the
// mathematics and still fault at the very operation that divides by zero, has no defined result
// or leaves the range of a double. Underflow is not a fault: it goes on with the nearest value.
class Checked {
public:
    constexpr Checked(double value) : value_(value) {} // NOLINT: a plain number is a checked one
    constexpr double value() const { return value_; }

    friend Checked operator+(Checked a, Checked b) { return result(a.value_ + b.value_); }
    friend Checked operator-(Checked a, Checked b) { return result(a.value_ - b.value_); }
    friend Checked operator*(Checked a, Checked b) { return result(a.value_ * b.value_); }
    friend Checked operator/(Checked a, Checked b) {
        if (b.value_ == 0.0)
            throw ArithmeticFault(a.value_ == 0.0 || std::isnan(a.value_) ? FaultKind::InvalidOperation
                                                                          : FaultKind::DivisionByZero);
        return result(a.value_ / b.value_);
    }
    friend Checked operator-(Checked a) { return Checked(-a.value_); }

    friend bool operator<(Checked a, Checked b) { return a.value_ < b.value_; }
    friend bool operator>(Checked a, Checked b) { return a.value_ > b.value_; }

    // Every result passes here: NaN means no defined result, infinity a result beyond range.
    static Checked result(double value) {
        if (std::isnan(value))
            throw ArithmeticFault(FaultKind::InvalidOperation);
        if (std::isinf(value))
            throw ArithmeticFault(FaultKind::Overflow);
        return Checked(value);
    }

private:
    double value_;
};

inline Checked exp(Checked x) {
    return Checked::result(std::exp(x.value()));
}
inline Checked tan(Checked x) {
    return Checked::result(std::tan(x.value()));
}
inline Checked sin(Checked x) {
    return Checked::result(std::sin(x.value()));
}
inline Checked atan(Checked x) {
    return Checked::result(std::atan(x.value()));
}

} // namespace fundara::engine
