#pragma once

#include "controls/AdvEditTypes.h"
#include "platform/ApiTypes.h"

#include <optional>

namespace fundara::controls {

// A typed character as the field's character message brings it.
struct TTypedKey {
    TEditContent Content; // the window text and selection before the character
    char32_t Character = 0;
    platform::LPARAM KeyData = 0; // the message's key data; bit 22 marks the keypad decimal key
    bool CtrlHeld = false;
};

enum class TKeyVerdict {
    Refused, // dropped: the edit never sees it
    Passed,  // goes to the edit's default handling (insert at the caret, replacing the selection)
    Handled  // consumed: the field has done what the character means
};

// What the field does once the edit has taken a passed character.
enum class TAfterPass { Nothing, RecaseMixed, RegroupMoney };

struct TKeyDecision {
    TKeyVerdict Verdict = TKeyVerdict::Passed;
    char32_t Character = 0;              // the character to pass, converted where the type says so
    std::optional<TEditContent> Content; // applied before passing, or as the result of the others
    std::optional<bool> Modified;        // for SetModified
    bool CallKeyPress = false;           // Enter: `OnKeyPress` sees a copy of it
    bool RunAfterSteps = false;          // call AfterKey once the edit has handled the character
    TAfterPass AfterPass = TAfterPass::Nothing;
};

// The key filter: every rule a typed character goes through, in order.
TKeyDecision FilterKey(const TAdvEditSettings& settings, const TTypedKey& key);

struct TAfterKeyResult {
    std::optional<TEditContent> Content; // the text re-cased or regrouped
    bool SwallowNextChange = false;      // the regrouping's own change notification
    bool SetModified = false;            // SetModified(True)
    bool PostTab = false;                // post a Tab key-down to the field itself
};

// The steps after a character: `now` is the content after the edit's handling (unchanged for a
// character the type dropped); `frameworkModified` the edit's own modified flag by then.
TAfterKeyResult AfterKey(const TAdvEditSettings& settings, const TKeyDecision& decision,
                         const TEditContent& now, bool frameworkModified);

} // namespace fundara::controls
