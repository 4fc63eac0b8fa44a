#pragma once

#include "controls/AdvEditTypes.h"

#include <optional>

namespace fundara::controls {

// What entering the field (or undoing with Escape) selects in its window content: with
// AutoSelect the whole value, an address without its scheme; without it a decimal field puts
// the caret before its decimal separator. Nothing for any other field.
std::optional<TEditContent> EntrySelection(const TAdvEditSettings& settings, const TEditContent& content,
                                           bool autoSelect, bool showUrl);

} // namespace fundara::controls
