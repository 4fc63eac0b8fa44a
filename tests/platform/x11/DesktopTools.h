#pragma once

// The desktop tools the end-to-end tests drive a display with (xdotool, xwd, convert, xclip),
// run to completion.

#include <string>
#include <vector>

namespace fundara::testing {

// Runs an installed tool and answers what it printed.
std::string RunTool(const std::string& tool, const std::vector<std::string>& arguments,
                    const std::string& input = "");

// Polls xdotool for a window whose whole title is `title` and answers its id; empty when none
// appeared within five seconds.
std::string WaitForWindowNamed(const std::string& title);

} // namespace fundara::testing
