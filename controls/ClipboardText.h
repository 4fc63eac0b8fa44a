#pragma once

#include "platform/ApiTypes.h"

#include <optional>
#include <string>

namespace fundara::controls {

// The clipboard's text, none when it holds no text or another window has it open.
std::optional<std::string> ClipboardText(platform::HWND owner);

} // namespace fundara::controls
