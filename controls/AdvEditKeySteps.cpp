/*
 * Builds the key decisions that the filters return, plus shared helpers for the sign and the
 * selection. Refused and PassedAlone leave RunAfterSteps unset, while Dropped, Passed and Handled
 * set it so AfterKey still runs.
 */
#include "controls/AdvEditKeySteps.h"

#include <algorithm>

namespace fundara::controls {

bool IsEditKey(char32_t character) {
    return character == kBackspace || character == kTab || character == kEnter;
}

TKeyDecision Refused() {
    return {.Verdict = TKeyVerdict::Refused};
}

TKeyDecision Dropped() {
    return {.Verdict = TKeyVerdict::Refused, .RunAfterSteps = true};
}

TKeyDecision Passed(char32_t character) {
    return {.Verdict = TKeyVerdict::Passed, .Character = character, .RunAfterSteps = true};
}

TKeyDecision PassedAlone(char32_t character) {
    return {.Verdict = TKeyVerdict::Passed, .Character = character};
}

TKeyDecision Handled(const TEditContent& content, std::optional<bool> modified) {
    return {.Verdict = TKeyVerdict::Handled, .Content = content, .Modified = modified, .RunAfterSteps = true};
}

// The prefix stays in place and only the sign itself goes: the value may hold its "-" elsewhere
// after a paste, and no digit is lost for it.
TKeyDecision ToggledSign(const TAdvEditSettings& settings, const TValueView& view, bool modifiedWhenRemoved) {
    std::u32string value = view.Value;
    // The first "-" anywhere in the value is removed; if there is none, one is added in front.
    const int minus = IndexOf(value, '-');
    const bool removing = minus >= 0;
    if (removing)
        value.erase(size_t(minus), 1);
    else
        value.insert(value.begin(), U'-');
    // The caret shifts with the sign and is clamped, so removing a sign with the caret at 0 leaves
    // it at 0.
    const int caret = std::clamp(view.Caret + (removing ? -1 : 1), 0, int(value.size()));
    const std::optional<bool> modified =
        removing && !modifiedWhenRemoved ? std::nullopt : std::optional(true);
    return Handled(ContentOf(settings, value, caret), modified);
}

bool SelectionContains(const TValueView& view, char32_t character) {
    const int first = view.SelectionFirst();
    return Contains(
        std::u32string_view(view.Value).substr(size_t(first), size_t(view.SelectionLast() - first)),
        character);
}

} // namespace fundara::controls
