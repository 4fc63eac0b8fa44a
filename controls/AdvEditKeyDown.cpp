/*
 * Decides what a key-down does before the edit's default handling, and tidies up after it.
 * KeyDownRule tries Ctrl+Tab and Ctrl+Enter, then ReturnIsTab, then the affix rules, then the
 * editing rules; the first rule that answers wins, and otherwise the key passes unchanged.
 * AfterKeyDown runs once a passed key has been handled. It regroups money after Delete and pushes
 * a selection start out of the prefix.
 */
#include "controls/AdvEditKeyDown.h"

#include "controls/AdvEditFloatRules.h"
#include "controls/AdvEditValue.h"
#include "controls/AdvEditWrites.h"
#include "platform/input/VirtualKeys.h"

#include <algorithm>

namespace fundara::controls {

using namespace platform;

namespace {

TKeyDownDecision swallowed() {
    return {.Verdict = TKeyDownVerdict::Swallowed};
}

TKeyDownDecision passed(UINT key) {
    return {.Verdict = TKeyDownVerdict::Passed, .Key = key};
}

// The caret goes to `target`; with Shift the selection is stretched from where it was to there.
TKeyDownDecision movedTo(const TEditContent& content, int target, bool extend) {
    TEditContent moved = content;
    const int selectionEnd = content.SelStart + content.SelLength;
    // With Shift the new range spans both the old selection and the target; without it the
    // selection collapses to the target.
    const int start = extend ? std::min(content.SelStart, target) : target;
    const int end = extend ? std::max(selectionEnd, target) : target;
    moved.SelStart = start;
    moved.SelLength = end - start;
    return {.Verdict = TKeyDownVerdict::Swallowed, .Content = moved};
}

// Delete may not join a fraction to an integer part so that it grows beyond the limit.
bool deleteOverflows(const TAdvEditSettings& settings, const TValueView& view) {
    std::u32string remaining = view.Value;
    // This is the value as Delete would leave it: the selection removed, or else the one character
    // after the caret.
    if (view.SelLength > 0)
        remaining.erase(size_t(view.SelectionFirst()), size_t(view.SelectionLast() - view.SelectionFirst()));
    else if (view.Caret >= 0 && view.Caret < view.Length())
        remaining.erase(size_t(view.Caret), 1);
    // Example: LengthLimit 3, "123.4" with the caret before ".": deleting gives "1234",
    // IntegerPartEnd 5, and 5-1 = 4 > 3, so the key is swallowed.
    return settings.LengthLimit > 0 &&
           IntegerPartEnd(remaining, settings.Separators) - 1 > settings.LengthLimit;
}

std::optional<TKeyDownDecision> affixRule(const TAdvEditSettings& settings, const TKeyDown& key,
                                          const TValueView& view) {
    // The view's caret counts within the value: 0 sits right after the prefix and Length() right
    // before the suffix.
    const bool atEnd = view.Caret >= view.Length(), atStart = view.Caret <= 0;
    const bool suffix = !settings.Suffix.empty(), prefix = !settings.Prefix.empty();
    if (suffix && atEnd && (key.Key == VK_RIGHT || (key.Key == VK_DELETE && view.SelLength == 0)))
        return swallowed();
    if (prefix && atStart && key.Key == VK_LEFT)
        return swallowed();
    if (suffix && key.Key == VK_END)
        return movedTo(key.Content, view.PrefixLength + view.Length(), key.ShiftHeld);
    if (prefix && key.Key == VK_HOME)
        return movedTo(key.Content, view.PrefixLength, key.ShiftHeld);
    return std::nullopt;
}

std::optional<TKeyDownDecision> editingRule(const TAdvEditSettings& settings, const TKeyDown& key,
                                            const TValueView& view) {
    if (key.Key == VK_BACK && !settings.Prefix.empty()) {
        if (key.Content.SelStart <= view.PrefixLength + 1)
            return swallowed();
        // The verdict stays Passed, so the edit performs the Backspace itself and the field is
        // marked modified.
        return TKeyDownDecision{.Key = VK_BACK, .SetModified = true};
    }
    // A caret inside the prefix has a negative value position and falls through, so Delete is
    // passed unchanged.
    if (key.Key == VK_DELETE && view.Caret >= 0) {
        if (deleteOverflows(settings, view))
            return swallowed();
        return TKeyDownDecision{.Key = VK_DELETE, .SetModified = true};
    }
    return std::nullopt;
}

} // namespace

TKeyDownDecision KeyDownRule(const TAdvEditSettings& settings, const TKeyDown& key, bool visible) {
    // Ctrl+Tab and Ctrl+Enter skip every later rule, ReturnIsTab included.
    if (key.CtrlHeld && (key.Key == VK_TAB || key.Key == VK_RETURN))
        return passed(key.Key);
    if (key.Key == VK_RETURN && settings.ReturnIsTab)
        return {.Verdict = TKeyDownVerdict::Passed, .Key = VK_TAB, .PostTab = visible};
    const TValueView view = ViewOf(settings, key.Content);
    if (auto decision = affixRule(settings, key, view))
        return *decision;
    if (auto decision = editingRule(settings, key, view))
        return *decision;
    return passed(key.Key);
}

TAfterKeyDown AfterKeyDown(const TAdvEditSettings& settings, UINT key, const TEditContent& now) {
    TAfterKeyDown result;
    TEditContent content = now;
    // Delete can break a money value's grouping, so the text is regrouped and the regrouping's own
    // change notification is flagged to be swallowed.
    if (key == VK_DELETE && settings.EditType == etMoney) {
        const TRegroupResult regrouped = RegroupMoneyText(settings, now);
        result.Content = content = regrouped.Content;
        result.SwallowNextChange = regrouped.Changed;
    }
    const int prefix = CharacterCount(settings.Prefix);
    // A selection starting inside the prefix moves to the prefix's end and keeps its far end when
    // that lies beyond. Example: prefix "$", SelStart 0, length 3 becomes SelStart 1, length 2.
    if (content.SelStart < prefix) {
        const int end = std::max(content.SelStart + content.SelLength, prefix);
        content.SelStart = prefix;
        content.SelLength = end - prefix;
        result.Content = content;
    }
    return result;
}

} // namespace fundara::controls
