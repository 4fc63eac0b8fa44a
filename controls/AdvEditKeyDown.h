#pragma once

#include "controls/AdvEditTypes.h"
#include "platform/ApiTypes.h"

#include <optional>

namespace fundara::controls {

// A key pressed in the field, as its key-down message brings it.
struct TKeyDown {
    TEditContent Content; // the window text and selection before the key
    platform::UINT Key = 0;
    bool ShiftHeld = false;
    bool CtrlHeld = false;
};

enum class TKeyDownVerdict {
    Passed,   // goes to the edit's default handling (as `Key`, which may differ from the one pressed)
    Swallowed // the edit never sees it
};

struct TKeyDownDecision {
    TKeyDownVerdict Verdict = TKeyDownVerdict::Passed;
    platform::UINT Key = 0;
    std::optional<TEditContent> Content; // the caret moved by the field itself
    bool SetModified = false;            // SetModified(True)
    bool PostTab = false;                // post a Tab key-down to the field itself
};

// The key-down rules, in order: the prefix and suffix keep the caret out of themselves, Enter
// moves on with `ReturnIsTab`, and Delete keeps to `LengthLimit`. `visible`: the field's window
// is shown, so a Tab posted to it can move the focus.
TKeyDownDecision KeyDownRule(const TAdvEditSettings& settings, const TKeyDown& key, bool visible);

// After the edit's handling of a passed key: Delete regroups money, and a caret left inside the
// prefix goes to its end.
struct TAfterKeyDown {
    std::optional<TEditContent> Content; // none when the content stays
    bool SwallowNextChange = false;      // the regrouping's own change notification
};
TAfterKeyDown AfterKeyDown(const TAdvEditSettings& settings, platform::UINT key, const TEditContent& now);

} // namespace fundara::controls
