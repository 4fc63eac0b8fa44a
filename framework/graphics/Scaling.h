#pragma once

#include <cmath>

namespace fundara::framework {

// value * numerator / denominator, rounded half away from zero: points to pixels, and a layout
// drawn at one screen resolution shown at another.
inline int MulDiv(int value, int numerator, int denominator) {
    return int(std::lround(double(value) * numerator / denominator));
}

} // namespace fundara::framework
