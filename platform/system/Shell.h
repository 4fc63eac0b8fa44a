#pragma once

#include <string>

namespace fundara::platform {

// Opens a URL or file with the desktop's handler for it (xdg-open), started directly, without a
// shell between, and left to run on its own. Answers a value above 32 when the handler started,
// else a small error number, as the classic shell call does.
int ShellExecuteOpen(const std::string& target);

} // namespace fundara::platform
