/*
 * Runs OnTimer from a platform timer bound to the component's own utility window. Construction,
 * Loaded and each setter call UpdateTimer. UpdateTimer stops any running timer and starts it again
 * only when the timer is enabled, the interval is positive and the component is not loading. The
 * window's callback passes each message to HandleMessage, which answers only WM_TIMER.
 */
#include "framework/forms/TTimer.h"

#include "framework/classes/TClassBuilder.h"
#include "framework/forms/TApplication.h"
#include "platform/Windowing.h"
#include "platform/timer/Timers.h"

#include <algorithm>

namespace fundara::framework {

using namespace platform;

namespace {

// Each TTimer has its own window, so one fixed id is enough.
constexpr UINT_PTR timerId = 1;

} // namespace

FUNDARA_DEFINE_CLASS(TTimer, [] {
    return TClassBuilder<TTimer>("TTimer", &TComponent::StaticClass())
        .Creatable()
        .Boolean("Enabled", &TTimer::Enabled, &TTimer::SetEnabled)
        .Integer("Interval", "Cardinal", &TTimer::Interval, &TTimer::SetInterval)
        .Event("OnTimer", &TTimer::OnTimer)
        .Build();
})

TTimer::TTimer(TComponent* AOwner)
    : TComponent(AOwner), window_([this](TMessage& Message) { return HandleMessage(Message); }) {
    // While the component is loading, UpdateTimer leaves the timer off, and Loaded calls it again
    // once loading ends.
    UpdateTimer();
}

TTimer::~TTimer() {
    KillTimer(window_.Handle(), timerId);
}

void TTimer::SetEnabled(bool Value) {
    enabled_ = Value;
    UpdateTimer();
}

void TTimer::SetInterval(int Value) {
    // A negative interval is clamped to 0, and 0 keeps the timer stopped.
    interval_ = std::max(Value, 0);
    UpdateTimer();
}

void TTimer::Loaded() {
    TComponent::Loaded();
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    // Killing first makes a new interval restart the count from zero, and makes disabling leave
    // the timer simply off.
    KillTimer(window_.Handle(), timerId);
    if (enabled_ && interval_ > 0 && !HasState(csLoading))
        SetTimer(window_.Handle(), timerId, UINT(interval_), nullptr);
}

// An exception from OnTimer is reported like one from any other event, and the timer goes on.
bool TTimer::HandleMessage(TMessage& Message) {
    // Any other message is answered false, as not handled here.
    if (Message.Msg != WM_TIMER)
        return false;
    try {
        if (OnTimer)
            OnTimer(this);
    } catch (...) {
        // The exception goes to the application, and the message still counts as handled.
        Application()->HandleException(this);
    }
    return true;
}

} // namespace fundara::framework
