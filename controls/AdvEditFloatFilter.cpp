#include "controls/AdvEditFloatFilter.h"

#include "controls/AdvEditFloatRules.h"
#include "controls/AdvEditKeySteps.h"
#include "controls/AdvEditText.h"
#include "controls/AdvEditWrites.h"
#include "controls/CodePoints.h"

namespace fundara::controls {

namespace {

bool isSeparator(const TSeparators& separators, char32_t character) {
    return character == separators.Decimal || character == separators.Thousand;
}

// "," and "." are only typed where the locale uses them.
bool literalSeparatorRefused(const TSeparators& separators, char32_t character) {
    return (character == ',' || character == '.') && !isSeparator(separators, character);
}

// The literal marks are named, and the locale's separators too, so that a locale whose
// separators are neither "," nor "." can still type its decimals.
bool isFloatCharacter(const TSeparators& separators, char32_t character) {
    return IsEditKey(character) || IsDigit(character) || character == ',' || character == '-' ||
           character == '.' || isSeparator(separators, character);
}

bool isMoneyCharacter(const TSeparators& separators, char32_t character) {
    return IsEditKey(character) || IsDigit(character) || character == '-' || character == separators.Decimal;
}

// A second decimal separator is refused; with decimals wanted, the caret jumps behind the first.
std::optional<TKeyDecision> decimalSeparatorRule(const TAdvEditSettings& settings, const TValueView& view) {
    const int decimal = IndexOf(view.Value, settings.Separators.Decimal);
    if (SelectionContains(view, settings.Separators.Decimal) || (decimal < 0 && settings.Precision != 0))
        return std::nullopt;
    TKeyDecision decision = Refused();
    if (settings.Precision > 0)
        decision.Content = ContentOf(settings, view.Value, decimal + 1);
    return decision;
}

bool secondComma(const TAdvEditSettings& settings, char32_t character, const TValueView& view) {
    return character == ',' && Contains(view.Value, ',') && !SelectionContains(view, ',') &&
           settings.Separators.Thousand != ',';
}

// The steps etFloat and etMoney share: separators only where the grouping allows, no decimal
// beyond `Precision` (a digit typed over a full fraction replaces the next one), the decimal
// separator into an empty field starting "0" + DS, the minus sign toggling.
TKeyDecision sharedFloatSteps(const TAdvEditSettings& settings, const TTypedKey& key, char32_t character,
                              const TValueView& view) {
    const std::string value = ToUtf8(view.Value);
    const char32_t decimal = settings.Separators.Decimal;
    if (isSeparator(settings.Separators, character) &&
        SeparatorMisplaced(settings, value, key.Content.SelStart))
        return Refused();
    TKeyDecision decision = Passed(character);
    const bool full = DecimalsFull(settings, value, key.Content.SelStart);
    if (full && (IsDigit(character) || character == decimal) && view.SelLength == 0) {
        if (character == decimal || view.Caret == view.Length())
            return Refused();
        decision.Content = TEditContent{key.Content.Text, key.Content.SelStart, 1};
    }
    if (view.Caret == 0 && view.Value.empty() && character == decimal)
        return Handled(ContentOf(settings, std::u32string(U"0") + decimal, 2), true);
    if (character == '-' && view.SelLength == 0)
        return ToggledSign(settings, view, true);
    return decision;
}

// The decimal separator typed where the value has one: refused, the caret moved behind it;
// a value selected whole first becomes zero.
TKeyDecision moneySeparatorRefusal(const TAdvEditSettings& settings, const TTypedKey& key,
                                   const TValueView& view) {
    TKeyDecision decision = Refused();
    if (settings.Precision <= 0)
        return decision;
    TEditContent content = key.Content;
    if (view.SelLength == view.Length()) {
        content = TextWrite(settings, "0,0");
        decision.Modified = false;
    }
    const std::u32string value = ViewOf(settings, content).Value;
    decision.Content = ContentOf(settings, value, IndexOf(value, settings.Separators.Decimal) + 1);
    return decision;
}

} // namespace

TKeyDecision FloatFilter(const TAdvEditSettings& settings, const TTypedKey& key, char32_t character,
                         const TValueView& view) {
    if (literalSeparatorRefused(settings.Separators, character))
        return Refused();
    if (!isFloatCharacter(settings.Separators, character))
        return Dropped();
    if (character == settings.Separators.Decimal)
        if (auto decision = decimalSeparatorRule(settings, view))
            return *decision;
    if (secondComma(settings, character, view))
        return Refused();
    return sharedFloatSteps(settings, key, character, view);
}

TKeyDecision MoneyFilter(const TAdvEditSettings& settings, const TTypedKey& key, char32_t character,
                         const TValueView& view) {
    const char32_t decimal = settings.Separators.Decimal;
    if (character == decimal && (Contains(view.Value, decimal) || settings.Precision == 0))
        return moneySeparatorRefusal(settings, key, view);
    if (!isMoneyCharacter(settings.Separators, character))
        return Dropped();
    TKeyDecision decision = sharedFloatSteps(settings, key, character, view);
    if (decision.Verdict == TKeyVerdict::Passed)
        decision.AfterPass = TAfterPass::RegroupMoney;
    return decision;
}

} // namespace fundara::controls
