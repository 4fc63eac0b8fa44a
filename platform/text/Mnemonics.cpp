/*
 * Finds a caption's mnemonic by skipping doubled ampersands, then compares it with a typed ASCII
 * letter or digit without regard to case.
 */
#include "platform/text/Mnemonics.h"

#include <cctype>

namespace fundara::platform {

char MnemonicOf(std::string_view caption) {
    // Each step jumps two past the '&' it found, so the second of a doubled pair is never read as
    // a marker: "A&&B&c" yields 'c'. A '&' as the last byte ends the search with 0.
    for (size_t at = caption.find('&'); at != std::string_view::npos && at + 1 < caption.size();
         at = caption.find('&', at + 2))
        if (caption[at + 1] != '&')
            return caption[at + 1];
    return 0;
}

bool UnderlinesCharacter(std::string_view caption, char32_t character) {
    if (character > 0x7F || !std::isalnum(int(character)))
        return false;
    return std::tolower(static_cast<unsigned char>(MnemonicOf(caption))) == std::tolower(int(character));
}

} // namespace fundara::platform
