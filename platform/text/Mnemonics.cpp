#include "platform/text/Mnemonics.h"

#include <cctype>

namespace fundara::platform {

bool UnderlinesCharacter(std::string_view caption, char32_t character) {
    if (character > 0x7F || !std::isalnum(int(character)))
        return false;
    for (size_t at = caption.find('&'); at != std::string_view::npos && at + 1 < caption.size();
         at = caption.find('&', at + 2))
        if (caption[at + 1] != '&')
            return std::tolower(static_cast<unsigned char>(caption[at + 1])) == std::tolower(int(character));
    return false;
}

} // namespace fundara::platform
