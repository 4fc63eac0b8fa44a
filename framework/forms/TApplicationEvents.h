#pragma once

#include "framework/forms/TApplication.h"

namespace fundara::framework {

// Lets a form take part in the application's events without replacing them: every live
// TApplicationEvents sees each message the loop takes before it is dispatched (setting Handled
// keeps it from the window), and hears of exceptions instead of the standard error report.
class TApplicationEvents : public TComponent {
    FUNDARA_CLASS()
public:
    explicit TApplicationEvents(TComponent* AOwner);
    ~TApplicationEvents() override;

    TMessageEvent OnMessage;
    TExceptionEvent OnException;
};

} // namespace fundara::framework
