#pragma once

#include "app/headless/HeadlessScript.h"

#include <ostream>
#include <vector>

namespace fundara::app {

// Runs the program on the headless host and carries out the commands one by one, each when the
// program is idle, inside any modal loop too (an open error box). Answers the exit status: 0, or
// 1 when a command cannot be carried out (its line and problem go to `errors`).
int RunHeadless(const std::vector<HeadlessCommand>& commands, std::ostream& out, std::ostream& errors);

} // namespace fundara::app
