#pragma once

#include "platform/Exception.h"

namespace fundara::skin {

// A skin that cannot be loaded; the message is the one the user reads.
class SkinError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

inline constexpr const char* FailedToReadSkinFile = "Failed to read skin file!";
inline constexpr const char* WrongPassword = "Wrong password!";

} // namespace fundara::skin
