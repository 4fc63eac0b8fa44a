#pragma once

#include "framework/classes/TComponent.h"
#include "framework/controls/TUtilityWindow.h"

namespace fundara::framework {

// Runs OnTimer every Interval milliseconds while Enabled, on the platform's timer of a hidden
// window of its own. An interval of 0 stops it; a layout's timer starts once it is loaded.
class TTimer : public TComponent {
    FUNDARA_CLASS()
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);
    int Interval() const { return interval_; }
    void SetInterval(int Value);

    TNotifyEvent OnTimer;

protected:
    void Loaded() override;

private:
    void UpdateTimer();
    bool HandleMessage(TMessage& Message);

    bool enabled_ = true;
    int interval_ = 1000;
    TUtilityWindow window_;
};

} // namespace fundara::framework
