#pragma once

#include <exception>
#include <string>

namespace fundara::engine {

enum class FaultKind { DivisionByZero, InvalidOperation, Overflow };

// The engine's one error: raised at the operation that fails, so that no infinity or NaN ever
// leaves the engine. Its message is the fixed text the user reads for that kind.
class ArithmeticFault : public std::exception {
public:
    explicit ArithmeticFault(FaultKind kind) : kind_(kind) {}

    FaultKind kind() const { return kind_; }
    const char* what() const noexcept override { return message(kind_); }

    static const char* message(FaultKind kind);

private:
    FaultKind kind_;
};

} // namespace fundara::engine
