#pragma once

#include <string_view>

namespace fundara::platform {

// The character a caption underlines: the one after its first '&' not doubled ("&&" shows one
// ampersand), as its first byte; 0 when it underlines none.
char MnemonicOf(std::string_view caption);

// Whether a caption marks `character` as its mnemonic: the first '&' not doubled ("&&" shows one
// ampersand) comes before it. Letters compare without regard to case; only ASCII letters and
// digits are mnemonics here, as the keyboards we translate produce.
bool UnderlinesCharacter(std::string_view caption, char32_t character);

} // namespace fundara::platform
