#pragma once

#include <stdexcept>
#include <string>

namespace fundara::app::calc {

// Bad input: where it is (line, and field when known; 0 when not) and what is wrong.
class InputError : public std::runtime_error {
public:
    InputError(int line, int column, const std::string& problem)
        : std::runtime_error(Describe(line, column, problem)), line_(line), column_(column) {}

    int line() const { return line_; }
    int column() const { return column_; }

private:
    static std::string Describe(int line, int column, const std::string& problem) {
        std::string where = "line " + std::to_string(line);
        if (column > 0)
            where += ", column " + std::to_string(column);
        return where + ": " + problem;
    }

    int line_;
    int column_;
};

} // namespace fundara::app::calc
