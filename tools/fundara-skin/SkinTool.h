#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace fundara::tools {

// The fundara-skin command line: arguments after the program name; returns the exit status.
// Skin failures exit with ExtractSkinEntry's result (1 "Failed to read skin file!", 2 "Wrong
// password!"), other failures with 1, usage errors with 64.
int RunSkinTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace fundara::tools
