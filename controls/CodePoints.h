#pragma once

#include <string>
#include <string_view>

namespace fundara::controls {

// The field's texts are UTF-8, but its selection and every rule about positions count
// characters, so the rules work on code points and convert at the edges.
std::u32string ToCodePoints(std::string_view utf8);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t character);

} // namespace fundara::controls
