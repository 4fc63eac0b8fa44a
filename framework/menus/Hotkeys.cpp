/*
 * Adds keyboard accelerators to the captions of one menu level. A first pass reserves every letter
 * the captions already underline. A second pass gives each caption that has none an '&' before its
 * first free letter or digit, trying word starts before other positions. Letters are compared in
 * upper case, so 'f' and 'F' count as one key.
 */
#include "framework/menus/Hotkeys.h"

#include "platform/text/Mnemonics.h"

#include <cctype>
#include <set>

namespace fundara::framework {

namespace {

// The caption's mnemonic from platform::MnemonicOf, upper-cased so it matches letters chosen
// below; 0 stays 0, and the caller skips it.
char underlined(const std::string& caption) {
    return char(std::toupper(static_cast<unsigned char>(platform::MnemonicOf(caption))));
}

// Only ASCII letters and digits qualify: a byte that is negative as a char is rejected before
// isalnum sees it.
bool candidate(char c) {
    return c >= 0 && std::isalnum(static_cast<unsigned char>(c));
}

// The positions of the caption's letters and digits, the first letters of words first.
std::vector<size_t> preferredPositions(const std::string& caption) {
    std::vector<size_t> starts, others;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (!candidate(caption[i]))
            continue;
        // A position starts a word when it is first or follows a non-candidate, so in "Save As"
        // positions 0 and 5 come before 1, 2, 3 and 6.
        const bool wordStart = i == 0 || !candidate(caption[i - 1]);
        (wordStart ? starts : others).push_back(i);
    }
    starts.insert(starts.end(), others.begin(), others.end());
    return starts;
}

} // namespace

std::vector<std::string> WithHotkeys(const std::vector<std::string>& captions) {
    std::set<char> taken;
    for (const std::string& caption : captions)
        if (const char letter = underlined(caption))
            taken.insert(letter);
    std::vector<std::string> result = captions;
    for (std::string& caption : result) {
        // Separators and captions that already have a mnemonic stay unchanged; their letters were
        // reserved in the first pass.
        if (caption == "-" || platform::MnemonicOf(caption) != 0)
            continue;
        for (const size_t at : preferredPositions(caption)) {
            const char letter = char(std::toupper(static_cast<unsigned char>(caption[at])));
            // insert succeeds only for a free letter and reserves it, so earlier captions win. For
            // "File", "Find": "&File" takes F, and then "Find" gets "F&ind".
            if (taken.insert(letter).second) {
                caption.insert(at, 1, '&');
                break;
            }
        }
    }
    return result;
}

} // namespace fundara::framework
