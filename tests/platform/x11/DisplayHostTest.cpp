/*
 * Checks that opening the X11 display host fails with a message naming the cause: DISPLAY unset,
 * DISPLAY empty, or DISPLAY naming a server that cannot be opened.
 */
#include "platform/host/x11/DisplayHost.h"

#include "platform/Exception.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace fundara::platform {
namespace {

// Sets DISPLAY for one test and puts the old value back.
class DisplayVariable {
public:
    explicit DisplayVariable(const char* value) {
        if (const char* old = std::getenv("DISPLAY"))
            saved_ = old;
        // A null value removes the variable, so the unset and empty cases stay distinct.
        value ? setenv("DISPLAY", value, 1) : unsetenv("DISPLAY");
    }
    ~DisplayVariable() { saved_ ? setenv("DISPLAY", saved_->c_str(), 1) : unsetenv("DISPLAY"); }

private:
    std::optional<std::string> saved_;
};

// Answers the Exception message OpenDisplayHost threw under that DISPLAY, or "no failure" when it
// opened; the old DISPLAY returns when the variable goes out of scope.
std::string failureOf(const char* display) {
    DisplayVariable variable(display);
    try {
        OpenDisplayHost();
    } catch (const Exception& error) {
        return error.Message();
    }
    return "no failure";
}

TEST(DisplayHost, WithoutADisplayTheProgramSaysWhatIsMissing) {
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        const std::string message = failureOf(unset);
        EXPECT_NE(message.find("DISPLAY is not set"), std::string::npos) << message;
    }
}

TEST(DisplayHost, ADisplayThatCannotBeOpenedIsNamed) {
    const std::string message = failureOf(":4321");
    EXPECT_NE(message.find("cannot open the X11 display \":4321\""), std::string::npos) << message;
}

} // namespace
} // namespace fundara::platform
