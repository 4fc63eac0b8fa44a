/*
 * Replaces the platform's MessageBox by appending "caption|text|type" to shownBoxes and always
 * answering 1.
 */
#include "FakeMessageBox.h"

#include "platform/ApiTypes.h"

namespace fundara::platform {

std::vector<std::string> shownBoxes;

int MessageBox(HWND, const char* text, const char* caption, UINT type) {
    shownBoxes.push_back(std::string(caption) + "|" + text + "|" + std::to_string(type));
    return 1;
}

} // namespace fundara::platform
