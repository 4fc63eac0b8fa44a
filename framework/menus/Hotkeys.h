#pragma once

#include <string>
#include <vector>

namespace fundara::framework {

// The captions of one menu level with accelerators added: each caption without '&' (and not a
// separator "-") gets one before a letter or digit that no other caption of the level underlines,
// preferring the first letters of words; a caption whose every letter is taken stays as it is.
std::vector<std::string> WithHotkeys(const std::vector<std::string>& captions);

} // namespace fundara::framework
