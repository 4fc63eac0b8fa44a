/*
 * Follows the messages the loop hands to Observe and shows hints from them. A mouse move finds the
 * control under the cursor through HintControlAt, and MouseOver makes it the followed control,
 * registering a free notification so that Forget can clear it. Restart then starts the pause timer
 * on a utility window that is made on first use. When the pause runs out, ShowHint builds the
 * hint, offers it, and sizes and shows the hint window, saving its cursor rectangle in screen
 * coordinates. The hide timer, a mouse-down or a key-down cancels the hint, and done_ keeps it
 * away until the mouse reaches another control.
 */
#include "framework/forms/THintTracker.h"

#include "framework/forms/TApplication.h"
#include "platform/Windowing.h"

namespace fundara::framework {

using namespace platform;

namespace {

// HandleTimer treats any id other than pauseTimer as the hide timer.
constexpr UINT_PTR pauseTimer = 1;
constexpr UINT_PTR hideTimer = 2;

// Only the left button's double click is listed, so other double clicks leave the hint up.
bool hidesHint(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return true;
    default:
        return false;
    }
}

// The right and bottom edges are excluded: with left 0 and right 50, x 50 is outside.
bool inside(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// The window a control's mouse messages arrive at.
HWND mouseWindowOf(const TControl* control) {
    // The search stops at the nearest windowed ancestor; if that one has no handle the answer is
    // null, and its parents are not tried.
    for (const TControl* c = control; c; c = c->Parent())
        if (const auto* windowed = dynamic_cast<const TWinControl*>(c))
            return windowed->HandleAllocated() ? const_cast<TWinControl*>(windowed)->Handle() : nullptr;
    return nullptr;
}

} // namespace

TControl* HintControlAt(HWND hwnd, POINT point) {
    // If hwnd is not a framework window, the nearest framework ancestor is answered without a
    // graphic-child lookup, since point is in hwnd's coordinates.
    TWinControl* control = TWinControl::FindControl(hwnd);
    if (!control) {
        for (HWND parent = GetParent(hwnd); parent && !control; parent = GetParent(parent))
            control = TWinControl::FindControl(parent);
        return control;
    }
    TControl* graphic = control->ControlAtPos(point, false);
    // A disabled graphic child gives way to the windowed control holding it.
    return graphic && graphic->Enabled() ? graphic : control;
}

THintTracker::THintTracker(TApplication& application) : application_(application) {}

THintTracker::~THintTracker() {
    StopTimers();
    // Undoes the registration made in MouseOver.
    if (control_)
        application_.RemoveFreeNotification(control_);
}

void THintTracker::Observe(const MSG& message) {
    if (message.message == WM_MOUSEMOVE) {
        const POINT point{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        // Kept in screen coordinates so it can be compared with cursorRect_.
        POINT screen = point;
        ClientToScreen(message.hwnd, &screen);
        MouseOver(HintControlAt(message.hwnd, point), screen);
    } else if (message.message == WM_NCMOUSEMOVE) {
        MouseOver(nullptr, {});
    } else if (message.message == WM_MOUSELEAVE) {
        // A leave notice from a window other than the followed control's is ignored.
        if (control_ && message.hwnd == mouseWindowOf(control_))
            MouseOver(nullptr, {});
    } else if (hidesHint(message.message) && control_) {
        CancelHint();
        // The hint stays away until the mouse is over another control.
        done_ = true;
    }
}

void THintTracker::MouseOver(TControl* control, POINT screen) {
    // Moving over the hint window itself must not cancel the hint.
    if (window_ && control == window_.get())
        return;
    if (control == control_) {
        // cursorRect_ is set only while a hint is shown, so on the same control only leaving that
        // rectangle restarts the pause.
        if (cursorRect_ && !inside(*cursorRect_, screen))
            Restart();
        return;
    }
    if (control_)
        application_.RemoveFreeNotification(control_);
    control_ = control;
    if (control_)
        application_.FreeNotification(control_);
    Restart();
}

void THintTracker::Restart() {
    CancelHint();
    done_ = false;
    // When hints are not wanted, no timer runs and nothing is shown.
    if (control_ && Wanted(control_))
        StartTimer(pauseTimer, application_.HintPause());
}

// A control without a hint text may still supply one when it is asked (CM_HINTSHOW).
bool THintTracker::Wanted(const TControl* control) const {
    return application_.ShowHint() && control->ShowHint();
}

void THintTracker::Forget(const TComponent* component) {
    if (component != control_)
        return;
    CancelHint();
    control_ = nullptr;
}

void THintTracker::CancelHint() {
    StopTimers();
    cursorRect_.reset();
    if (window_)
        window_->Hide();
}

void THintTracker::StartTimer(UINT_PTR id, int milliseconds) {
    if (!timers_)
        timers_ =
            std::make_unique<TUtilityWindow>([this](TMessage& message) { return HandleTimer(message); });
    // A negative pause is clamped to 0; setting an id already running replaces that timer.
    SetTimer(timers_->Handle(), id, UINT(std::max(milliseconds, 0)), nullptr);
}

void THintTracker::StopTimers() {
    if (!timers_)
        return;
    KillTimer(timers_->Handle(), pauseTimer);
    KillTimer(timers_->Handle(), hideTimer);
}

bool THintTracker::HandleTimer(TMessage& message) {
    if (message.Msg != WM_TIMER)
        return false;
    // Each timer fires only once.
    KillTimer(timers_->Handle(), UINT_PTR(message.WParam));
    if (message.WParam == pauseTimer) {
        ShowHint();
    } else {
        CancelHint();
        done_ = true;
    }
    return true;
}

// The control's short hint just below the cursor.
THintInfo THintTracker::HintInfoAtCursor() const {
    POINT cursor;
    GetCursorPos(&cursor);
    THintInfo info;
    info.HintControl = control_;
    // A cursor at (100, 200) with a 32-pixel-high cursor puts the hint at (100, 232).
    info.HintPos = {cursor.x, cursor.y + GetSystemMetrics(SM_CYCURSOR)};
    info.HintMaxWidth = GetSystemMetrics(SM_CXSCREEN);
    info.HintColor = application_.HintColor();
    // By default the whole client area of the control keeps the hint up.
    info.CursorRect = control_->ClientRect();
    info.CursorPos = control_->ScreenToClient(cursor);
    info.HintStr = std::string(GetShortHint(control_->Hint()));
    return info;
}

// The control, then the application, may change the hint or refuse it.
bool THintTracker::Offer(THintInfo& info) {
    // Any nonzero answer from the control refuses the hint, and OnShowHint is then not asked.
    bool canShow = control_->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)) == 0;
    if (canShow && application_.OnShowHint)
        application_.OnShowHint(info.HintStr, canShow, info);
    return canShow && !info.HintStr.empty();
}

void THintTracker::ShowHint() {
    if (!control_ || done_ || !Wanted(control_))
        return;
    // Set before Offer, so a refused hint is not offered again on this control.
    done_ = true;
    THintInfo info = HintInfoAtCursor();
    if (!Offer(info))
        return;
    if (!window_)
        window_ = std::make_unique<THintWindow>(nullptr);
    window_->SetColor(info.HintColor);
    RECT bounds = window_->CalcHintRect(info.HintMaxWidth, info.HintStr);
    // A 120 by 20 rectangle at (100, 232) becomes (100, 232, 220, 252).
    bounds = {info.HintPos.x, info.HintPos.y, info.HintPos.x + bounds.Width(),
              info.HintPos.y + bounds.Height()};
    window_->ActivateHint(bounds, info.HintStr);
    // CursorRect is in the control's client coordinates; here it is moved to the screen.
    const POINT corner = control_->ClientToScreen({info.CursorRect.left, info.CursorRect.top});
    cursorRect_ =
        RECT{corner.x, corner.y, corner.x + info.CursorRect.Width(), corner.y + info.CursorRect.Height()};
    // A hide pause of zero or less leaves the hint up until the mouse or a key ends it.
    if (application_.HintHidePause() > 0)
        StartTimer(hideTimer, application_.HintHidePause());
}

} // namespace fundara::framework
