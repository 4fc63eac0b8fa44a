#pragma once

#include <string>
#include <string_view>

namespace fundara::controls {

// Letter case by Unicode's simple one-to-one mappings, the same for every locale (a letter whose
// other case takes two characters keeps its own), so a typed character stays one character.
char32_t UpperCaseCharacter(char32_t character);
char32_t LowerCaseCharacter(char32_t character);
bool IsLetter(char32_t character);
std::string UpperCaseText(std::string_view text);
std::string LowerCaseText(std::string_view text);

// The mixed-case rule: each word capitalised, the rest lower case, with the name patterns
// "Mc", "Mac" and a closing Roman "II" or "III" kept upright.
std::string MixedCaseText(std::string_view text);

} // namespace fundara::controls
