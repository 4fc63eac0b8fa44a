/*
 * Filters each character typed into the field in a fixed order, then runs the steps after the edit
 * has taken it. FilterKey applies the command rule (Enter, Escape, clipboard), converts the keypad
 * decimal, then applies the limit rule (prefix, LengthLimit, line feed, sign) and last the
 * per-type rule. The first rule that yields a decision ends the chain. The returned TKeyDecision
 * tells AfterKey which after-step to run: re-casing mixed case or regrouping money. AfterKey then
 * checks whether a Tab is due because the integer part is full.
 */
#include "controls/AdvEditKeyFilter.h"

#include "controls/AdvEditCase.h"
#include "controls/AdvEditFloatFilter.h"
#include "controls/AdvEditFloatRules.h"
#include "controls/AdvEditKeySteps.h"
#include "controls/AdvEditText.h"
#include "controls/AdvEditWrites.h"
#include "controls/CodePoints.h"

namespace fundara::controls {

namespace {

// Ctrl+C, Ctrl+V and Ctrl+X arrive in the character message as these control codes.
constexpr char32_t kCopy = 3;
constexpr char32_t kPaste = 22;
constexpr char32_t kCut = 24;
// Bit 22 of the key data is bit 0x40 of the scan code, set for the keypad's keys.
constexpr platform::LPARAM kKeypadBit = platform::LPARAM(1) << 22;

// Enter, Escape and the clipboard commands, before anything looks at the text.
std::optional<TKeyDecision> commandRule(const TAdvEditSettings& settings, const TTypedKey& key) {
    const char32_t character = key.Character;
    // Ctrl+Enter is refused outright. Plain Enter is consumed here and flagged for OnKeyPress.
    if (key.CtrlHeld && character == kEnter)
        return Refused();
    if (character == kEnter)
        return TKeyDecision{.Verdict = TKeyVerdict::Handled, .CallKeyPress = true};
    // With CanUndo unset, Escape goes to the edit without the after-steps.
    if (character == kEscape && !settings.CanUndo)
        return PassedAlone(character);
    if (key.CtrlHeld && (character == kCopy || character == kPaste || character == kCut))
        return PassedAlone(character);
    return std::nullopt;
}

char32_t keypadConverted(const TAdvEditSettings& settings, const TTypedKey& key) {
    const bool keypad = (key.KeyData & kKeypadBit) != 0;
    // Only the keypad's "." becomes the locale decimal separator; a "." from the main keyboard
    // stays as typed.
    if (settings.ExcelStyleDecimalSeparator && key.Character == '.' && keypad)
        return settings.Separators.Decimal;
    return key.Character;
}

bool integerPartFull(const TAdvEditSettings& settings, const TValueView& view) {
    const int decimal = IndexOf(view.Value, settings.Separators.Decimal);
    // A caret after the decimal separator types into the fraction, which LengthLimit does not
    // bound.
    const bool beforeDecimal = decimal < 0 || view.Caret <= decimal;
    // Example: LengthLimit 3, value "123", caret 3, nothing selected: IntegerPartEnd is 4 > 3, so
    // the integer part is full.
    return settings.LengthLimit > 0 &&
           IntegerPartEnd(view.Value, settings.Separators) > settings.LengthLimit && view.SelLength == 0 &&
           beforeDecimal;
}

// Backspace may not join a fraction to an integer part so that it grows beyond the limit.
bool backspaceOverflows(const TAdvEditSettings& settings, const TValueView& view) {
    std::u32string remaining = view.Value;
    if (view.SelLength > 0)
        remaining.erase(size_t(view.SelectionFirst()), size_t(view.SelectionLast() - view.SelectionFirst()));
    else if (view.Caret > 0 && view.Caret <= view.Length())
        remaining.erase(size_t(view.Caret - 1), 1);
    return settings.LengthLimit > 0 &&
           IntegerPartEnd(remaining, settings.Separators) - 1 > settings.LengthLimit;
}

bool signedType(TAdvEditType type) {
    return type == etNumeric || type == etFloat || type == etMoney;
}

// The prefix, `LengthLimit`, line feeds and unwanted signs.
std::optional<TKeyDecision> limitRule(const TAdvEditSettings& settings, const TTypedKey& key,
                                      char32_t character, const TValueView& view) {
    const bool intoPrefix = view.Caret <= 0 && view.SelLength == 0;
    if (character == kBackspace && !settings.Prefix.empty() && intoPrefix)
        return Refused();
    // Only Backspace and the decimal separator get through a full integer part, so the fraction
    // can still be reached.
    if (integerPartFull(settings, view) && character != kBackspace &&
        character != settings.Separators.Decimal)
        return Refused();
    if (character == kBackspace && backspaceOverflows(settings, view))
        return Refused();
    if (key.CtrlHeld && character == kLineFeed)
        return Refused();
    // Only numeric, float and money fields refuse "-" when Signed is off; every other type leaves
    // it to its own rule.
    if (character == '-' && signedType(settings.EditType) && !settings.Signed)
        return Refused();
    return std::nullopt;
}

TKeyDecision passedWhen(bool accepted, char32_t character) {
    return accepted ? Passed(character) : Dropped();
}

TKeyDecision numericRule(const TAdvEditSettings& settings, const TTypedKey& key, char32_t character,
                         const TValueView& view) {
    // A minus toggles the sign wherever the caret stands. Removing a sign here leaves Modified
    // unset.
    if (character == '-')
        return ToggledSign(settings, view, false);
    const bool accepted = IsDigit(character) || character == kTab || character == kBackspace;
    // In a numeric field any character typed with Ctrl held is passed.
    return passedWhen(accepted || key.CtrlHeld, character);
}

bool isRangeMark(char32_t character) {
    return character == ',' || character == '-' || character == ';';
}

// A range mark needs a number on both sides: never first, never beside another mark.
TKeyDecision rangeRule(char32_t character, const TValueView& view) {
    if (!isRangeMark(character))
        return passedWhen(IsDigit(character) || character == kTab || character == kBackspace, character);
    const auto at = [&view](int index) {
        // Positions outside the value read as 0, which is not a range mark.
        return index >= 0 && index < view.Length() ? view.Value[size_t(index)] : 0;
    };
    // Example: value "1-", caret 2: the character before the caret is "-", so "," is refused; at
    // caret 0 every mark is refused.
    if (view.Caret <= 0 || isRangeMark(at(view.Caret - 1)) || isRangeMark(at(view.Caret)))
        return Refused();
    return Passed(character);
}

TKeyDecision mixedCaseRule(char32_t character) {
    TKeyDecision decision = Passed(character);
    decision.AfterPass = TAfterPass::RecaseMixed;
    return decision;
}

TKeyDecision typeRule(const TAdvEditSettings& settings, const TTypedKey& key, char32_t character,
                      const TValueView& view) {
    switch (settings.EditType) {
    case etNumeric:
        return numericRule(settings, key, character, view);
    case etFloat:
        return FloatFilter(settings, key, character, view);
    case etMoney:
        return MoneyFilter(settings, key, character, view);
    case etUppercase:
        // The case types convert the character itself before the edit inserts it.
        return Passed(UpperCaseCharacter(character));
    case etLowerCase:
        return Passed(LowerCaseCharacter(character));
    case etMixedCase:
        return mixedCaseRule(character);
    case etRange:
        return rangeRule(character, view);
    case etHex:
        return passedWhen(IsEditKey(character) || IsHexDigit(character) || character == '-', character);
    case etAlphaNumeric:
        return passedWhen(IsEditKey(character) || IsAsciiAlphaNumeric(character), character);
    case etValidChars:
        // Tab is dropped unless ValidChars lists it; Enter never gets this far because the command
        // rule already handled it.
        return passedWhen(character == kBackspace || Contains(ToCodePoints(settings.ValidChars), character),
                          character);
    default:
        // Any other type accepts every character unchanged.
        return Passed(character);
    }
}

bool tabDue(const TAdvEditSettings& settings, const TEditContent& content) {
    const TValueView view = ViewOf(settings, content);
    // A Tab is due only when the integer part is full and the caret, with nothing selected, stands
    // exactly at LengthLimit in value positions.
    return settings.TabOnFullLength && settings.LengthLimit > 0 &&
           IntegerPartEnd(view.Value, settings.Separators) > settings.LengthLimit && view.SelLength == 0 &&
           view.Caret == settings.LengthLimit;
}

std::optional<TEditContent> recased(const TAdvEditSettings& settings, const TEditContent& now) {
    const std::string value = ValueText(settings, now.Text);
    const std::string mixed = MixedCaseText(value);
    // When re-casing changes nothing, nothing is rewritten and the edit keeps its own content.
    if (mixed == value)
        return std::nullopt;
    // The selection start is kept from the edit's result, and the selection length drops to 0.
    return TEditContent{settings.Prefix + mixed + settings.Suffix, now.SelStart, 0};
}

void regroup(const TAdvEditSettings& settings, const TKeyDecision& decision, TAfterKeyResult& result,
             TEditContent& now) {
    const std::string value = ValueText(settings, now.Text);
    // An empty value, a lone minus, or a decimal separator just typed is left as typed.
    if (value.empty() || value == "-" || decision.Character == settings.Separators.Decimal)
        return;
    const TRegroupResult regrouped = RegroupMoneyText(settings, now);
    result.Content = regrouped.Content;
    result.SwallowNextChange = regrouped.Changed;
    // Later steps, namely the Tab check, see the regrouped text.
    now = regrouped.Content;
}

} // namespace

TKeyDecision FilterKey(const TAdvEditSettings& settings, const TTypedKey& key) {
    if (auto decision = commandRule(settings, key))
        return *decision;
    const char32_t character = keypadConverted(settings, key);
    const TValueView view = ViewOf(settings, key.Content);
    if (auto decision = limitRule(settings, key, character, view))
        return *decision;
    return typeRule(settings, key, character, view);
}

TAfterKeyResult AfterKey(const TAdvEditSettings& settings, const TKeyDecision& decision,
                         const TEditContent& now, bool frameworkModified) {
    TAfterKeyResult result;
    TEditContent content = now;
    // The assignment inside the condition stores the re-cased text, and only a real change moves
    // the content forward.
    if (decision.AfterPass == TAfterPass::RecaseMixed && (result.Content = recased(settings, now)))
        content = *result.Content;
    if (decision.AfterPass == TAfterPass::RegroupMoney)
        regroup(settings, decision, result, content);
    result.PostTab = tabDue(settings, content);
    // Modified mirrors the edit's own flag, not anything this filter decided.
    result.SetModified = frameworkModified;
    return result;
}

} // namespace fundara::controls
