#pragma once

#include "controls/AdvEditKeyFilter.h"
#include "controls/AdvEditValue.h"

// The decisions the key filter's rules share, and the rules that more than one edit type uses.
namespace fundara::controls {

inline constexpr char32_t kBackspace = 8;
inline constexpr char32_t kTab = 9;
inline constexpr char32_t kLineFeed = 10;
inline constexpr char32_t kEnter = 13;
inline constexpr char32_t kEscape = 27;

// Backspace, Tab and Enter: the keys every number type lets through.
bool IsEditKey(char32_t character);

TKeyDecision Refused();
// Not accepted by the type: dropped, but the after-steps still run.
TKeyDecision Dropped();
TKeyDecision Passed(char32_t character);
// Passed without the after-steps: keys the edit handles as commands.
TKeyDecision PassedAlone(char32_t character);
TKeyDecision Handled(const TEditContent& content, std::optional<bool> modified);

// The minus sign typed with nothing selected: added in front of the value or taken away.
TKeyDecision ToggledSign(const TAdvEditSettings& settings, const TValueView& view, bool modifiedWhenRemoved);

bool SelectionContains(const TValueView& view, char32_t character);

} // namespace fundara::controls
