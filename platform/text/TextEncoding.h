#pragma once

// Conversions between the encodings text crosses on its way to other programs: UTF-8 (the
// program's narrow strings), UTF-16 (the wide clipboard format) and Latin-1 (the oldest X11 text
// type). Broken input never fails: each bad sequence becomes U+FFFD, and characters a target
// cannot hold become '?'.

#include <string>

namespace fundara::platform {

std::u32string DecodeUtf8(const std::string& text);
std::string EncodeUtf8(const std::u32string& text);
std::u32string DecodeUtf16(const std::u16string& text);
std::u16string EncodeUtf16(const std::u32string& text);
std::string EncodeLatin1(const std::u32string& text);
std::u32string DecodeLatin1(const std::string& text);

} // namespace fundara::platform
