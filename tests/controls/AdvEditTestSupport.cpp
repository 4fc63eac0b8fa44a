/*
 * Builds the fixtures the edit tests share: texts rewritten into a separator pair, window contents
 * written with selection marks and read back, settings built from a row's FieldSetup, and a small
 * field that types keys. TypingField keeps a single content that each key passes through in turn.
 * FilterKey decides what to do with the key, Apply takes that decision, and the default edit
 * handling runs for passed characters. AfterKey runs last and sees the frameworkModified flag that
 * the default handling may just have set.
 */
#include "AdvEditTestSupport.h"

#include "controls/CodePoints.h"

#include <algorithm>

namespace fundara::controls::testing {

const std::vector<SeparatorPair>& BothSeparatorPairs() {
    static const std::vector<SeparatorPair> pairs = {{"PointAndComma", {'.', ','}},
                                                     {"CommaAndPoint", {',', '.'}}};
    return pairs;
}

// Only the literal '.' and ',' are swapped, so with the comma-and-point pair "1,234.5" becomes
// "1.234,5"; every other character is returned unchanged.
char32_t Localised(char32_t character, const TSeparators& separators) {
    if (character == '.')
        return separators.Decimal;
    if (character == ',')
        return separators.Thousand;
    return character;
}

// Works on code points, so a separator outside ASCII is written back as its full UTF-8 sequence
// rather than as a single byte.
std::string Localised(std::string_view text, const TSeparators& separators) {
    std::u32string characters = ToCodePoints(text);
    for (char32_t& character : characters)
        character = Localised(character, separators);
    return ToUtf8(characters);
}

// Positions count code points of the text without its marks: "1[2.3]4" gives text "12.34",
// SelStart 1 and SelLength 3. A literal '|', '[' or ']' cannot be written in the text.
TEditContent Marked(std::string_view marked) {
    TEditContent content;
    std::u32string text;
    for (char32_t character : ToCodePoints(marked)) {
        if (character == '|' || character == '[')
            content.SelStart = int(text.size());
        else if (character == ']')
            content.SelLength = int(text.size()) - content.SelStart;
        else
            text += character;
    }
    content.Text = ToUtf8(text);
    return content;
}

// The end mark goes in first, so inserting '[' at the lower position does not shift it: {"12.34",
// 1, 3} gets ']' at 4, then '[' at 1, giving "1[2.3]4". Positions outside the text are clamped to
// its ends.
std::string Marks(const TEditContent& content) {
    std::u32string text = ToCodePoints(content.Text);
    const auto at = [&text](int position) { return size_t(std::clamp(position, 0, int(text.size()))); };
    if (content.SelLength == 0) {
        text.insert(at(content.SelStart), 1, U'|');
    } else {
        text.insert(at(content.SelStart + content.SelLength), 1, U']');
        text.insert(at(content.SelStart), 1, U'[');
    }
    return ToUtf8(text);
}

// Precision and length limit are narrowed to int16_t; the separators come from the pair, not from
// the row.
TAdvEditSettings Settings(const FieldSetup& setup, const TSeparators& separators) {
    TAdvEditSettings settings;
    settings.EditType = setup.type;
    settings.Precision = int16_t(setup.precision);
    settings.Signed = setup.isSigned;
    settings.Prefix = setup.prefix;
    settings.Suffix = setup.suffix;
    settings.LengthLimit = int16_t(setup.lengthLimit);
    settings.TabOnFullLength = setup.tabOnFullLength;
    settings.ValidChars = setup.validChars;
    settings.CanUndo = setup.canUndo;
    settings.AutoThousandSeparator = setup.autoThousandSeparator;
    settings.Separators = separators;
    return settings;
}

TypingField::TypingField(const TAdvEditSettings& fieldSettings, std::string_view marked)
    : settings(fieldSettings), content(Marked(marked)) {}

// Both flags move together here, while DefaultHandling sets only frameworkModified.
void TypingField::SetModified(bool flag) {
    isModified = flag;
    frameworkModified = flag;
}

// Each key is filtered against the content the previous key left, so a sequence behaves like
// typing.
void TypingField::Type(std::u32string_view keys) {
    for (char32_t key : keys)
        Apply(FilterKey(settings, {content, key}));
}

// CallKeyPress counts as 0 or 1 per key. The after-steps run only when asked, and they see the
// content and frameworkModified as left by the default handling.
void TypingField::Apply(const TKeyDecision& decision) {
    keyPresses += decision.CallKeyPress;
    if (decision.Content)
        content = *decision.Content;
    if (decision.Modified)
        SetModified(*decision.Modified);
    if (decision.Verdict == TKeyVerdict::Passed)
        DefaultHandling(decision.Character);
    if (!decision.RunAfterSteps)
        return;
    const TAfterKeyResult after = AfterKey(settings, decision, content, frameworkModified);
    if (after.Content)
        content = *after.Content;
    if (after.SetModified)
        SetModified(true);
    tabsPosted += after.PostTab;
}

// Character 8 is Backspace: with no selection it deletes the character before the caret. Otherwise
// Backspace deletes the selection, and a printable character replaces it and leaves the caret
// after itself, so "12[3]4" typing '5' gives "125|4". Either way the selection ends empty.
void TypingField::DefaultHandling(char32_t character) {
    std::u32string text = ToCodePoints(content.Text);
    int start = content.SelStart;
    if (character == 8 && content.SelLength == 0 && start > 0) {
        text.erase(size_t(--start), 1);
    } else if (character == 8 || character >= 32) {
        text.erase(size_t(start), size_t(content.SelLength));
        if (character >= 32)
            text.insert(size_t(start++), 1, character);
    } else {
        return; // the edit does nothing with other control characters
    }
    content = {ToUtf8(text), start, 0};
    frameworkModified = true;
}

} // namespace fundara::controls::testing
