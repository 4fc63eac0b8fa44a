#pragma once

#include <stdexcept>
#include <string>

namespace fundara::platform {

// The one base of every error the program reports to the user: it carries the message the user
// reads. Layers derive their own kinds from it; nothing else is needed to show one.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    const std::string Message() const { return what(); }
};

} // namespace fundara::platform
