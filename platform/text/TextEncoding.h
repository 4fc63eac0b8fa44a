#pragma once

// Conversions between the encodings text crosses on its way to other programs: UTF-8 (the
// program's narrow strings), UTF-16 (the wide clipboard format) and Latin-1 (the oldest X11 text
// type). The decoders of UTF-8 and UTF-16 are the text engine's (Utf.h). Encoding never fails:
// values that are no character become U+FFFD, and characters Latin-1 cannot hold become '?'.

#include "platform/gdi/text/Utf.h"

#include <string>

namespace fundara::platform {

std::string EncodeUtf8(const std::u32string& text);
std::u16string EncodeUtf16(const std::u32string& text);
std::string EncodeLatin1(const std::u32string& text);
std::u32string DecodeLatin1(const std::string& text);

} // namespace fundara::platform
