#pragma once

#include <functional>
#include <string>

namespace fundara::platform {

// Opens a URL or file with the desktop's handler for it (xdg-open), started directly, without a
// shell between, and left to run on its own. Answers a value above 32 when the handler started,
// else a small error number, as the classic shell call does.
int ShellExecuteOpen(const std::string& target);

// Takes the place of the desktop's handler for every later ShellExecuteOpen, answering for it, so
// that tests see what would have been opened; an empty opener brings the desktop's back.
using ShellOpener = std::function<int(const std::string& target)>;
void SetShellOpener(ShellOpener opener);

} // namespace fundara::platform
