#pragma once

#include <string>
#include <string_view>

namespace fundara::platform {

// Malformed sequences decode to U+FFFD, one per bad byte (or unpaired surrogate), never read past
// the end.
std::u32string DecodeUtf8(std::string_view text);
std::u32string DecodeUtf16(std::u16string_view text);

} // namespace fundara::platform
