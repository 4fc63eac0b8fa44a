#pragma once

#include "framework/controls/ControlMessages.h"
#include "framework/controls/THintInfo.h"
#include "framework/controls/THintWindow.h"
#include "framework/controls/TUtilityWindow.h"
#include "platform/window/MessageRecords.h"

#include <memory>
#include <optional>

namespace fundara::framework {

class TApplication;

// Follows the mouse through the application's messages and shows the hint of the control it
// rests on: the pause starts when the mouse comes onto a control whose ShowHint is on; when it
// runs out the hint is built, offered to the control (CM_HINTSHOW) and to the application's
// OnShowHint, and shown until the mouse leaves the control (or the hint's CursorRect, after
// which the pause starts again), a button or key goes down, or the hide pause runs out. A hint
// whose text ends up empty is not shown. A hint that went away
// does not come back until the mouse has been on another control. The pauses run on the platform's timers.
class THintTracker {
public:
    explicit THintTracker(TApplication& application);
    ~THintTracker();
    THintTracker(const THintTracker&) = delete;
    THintTracker& operator=(const THintTracker&) = delete;

    // Looks at every message the loop takes before it is dispatched.
    void Observe(const platform::MSG& message);
    void CancelHint();
    // A control going away is no longer followed (it is a mere component by the time it says so).
    void Forget(const TComponent* component);
    THintWindow* Window() const { return window_.get(); }

private:
    bool HandleTimer(TMessage& message);
    void MouseOver(TControl* control, platform::POINT screen);
    // Starts the pause for the control under the mouse afresh.
    void Restart();
    bool Wanted(const TControl* control) const;
    void StartTimer(platform::UINT_PTR id, int milliseconds);
    void StopTimers();
    void ShowHint();
    THintInfo HintInfoAtCursor() const;
    bool Offer(THintInfo& info);

    TApplication& application_;
    std::unique_ptr<TUtilityWindow> timers_;
    std::unique_ptr<THintWindow> window_;
    TControl* control_ = nullptr;              // the control under the mouse
    bool done_ = false;                        // its hint has been shown or refused already
    std::optional<platform::RECT> cursorRect_; // on the screen, while a hint is shown
};

// The framework control a mouse message at `point` (client coordinates of `hwnd`) is over: a
// graphic child under the point, else the window's own control or its nearest framework parent.
TControl* HintControlAt(platform::HWND hwnd, platform::POINT point);

} // namespace fundara::framework
