#pragma once

#include <string>
#include <vector>

namespace fundara::platform {
// Until the platform's message boxes exist, the tests record what a message box would show:
// "caption|text|flags".
extern std::vector<std::string> shownBoxes;
} // namespace fundara::platform
