#pragma once

#include "platform/Exception.h"

#include <string>

namespace fundara::framework {

// A stored layout that cannot be read or applied, with the line where it went wrong.
class LayoutError : public platform::Exception {
public:
    LayoutError(int line, const std::string& problem)
        : platform::Exception("Layout line " + std::to_string(line) + ": " + problem), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

} // namespace fundara::framework
