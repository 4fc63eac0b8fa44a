/*
 * Maps each fault kind to the fixed text that ArithmeticFault::what returns.
 */
#include "engine/ArithmeticFault.h"

namespace fundara::engine {

const char* ArithmeticFault::message(FaultKind kind) {
    switch (kind) {
    case FaultKind::DivisionByZero:
        return "Floating point division by zero";
    case FaultKind::InvalidOperation:
        return "Invalid floating point operation";
    case FaultKind::Overflow:
        return "Floating point overflow";
    }
    // Reached only by a value outside the three enumerators.
    return "Invalid floating point operation";
}

} // namespace fundara::engine
