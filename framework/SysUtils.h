/*
 * Declares the framework's exception kinds as a hierarchy of empty classes over
 * platform::Exception, so a handler for a base such as EMathError or EStreamError also takes every
 * kind derived from it.
 */
#pragma once

#include "platform/Exception.h"

namespace fundara::framework {

// The framework's errors: every one carries the message the application's error report shows.
using Exception = platform::Exception;

// Each kind adds nothing and takes its base's constructors through the using declaration, so it is
// thrown with the same arguments as platform::Exception.
#define FUNDARA_EXCEPTION(Name, Base)                                                                        \
    class Name : public Base {                                                                               \
    public:                                                                                                  \
        using Base::Base;                                                                                    \
    }

FUNDARA_EXCEPTION(EConvertError, Exception);
FUNDARA_EXCEPTION(EMathError, Exception);
// EZeroDivide, EInvalidOp and EOverflow all derive from EMathError, so one handler can take any
// arithmetic failure.
FUNDARA_EXCEPTION(EZeroDivide, EMathError);
FUNDARA_EXCEPTION(EInvalidOp, EMathError);
FUNDARA_EXCEPTION(EOverflow, EMathError);
FUNDARA_EXCEPTION(EStreamError, Exception);
// The file and stream failures share EStreamError in the same way.
FUNDARA_EXCEPTION(EFOpenError, EStreamError);
FUNDARA_EXCEPTION(EFCreateError, EStreamError);
FUNDARA_EXCEPTION(EReadError, EStreamError);
FUNDARA_EXCEPTION(EWriteError, EStreamError);
FUNDARA_EXCEPTION(EStringListError, Exception);
FUNDARA_EXCEPTION(EInvalidOperation, Exception);

#undef FUNDARA_EXCEPTION

} // namespace fundara::framework
