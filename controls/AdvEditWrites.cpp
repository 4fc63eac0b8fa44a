/*
 * Works out the window content that each programmatic write gives the field: Text, ValueAsFloat,
 * ValueAsInteger, a new Precision or EditType, a regrouped money value, and the settling done when
 * the field is left. Each function takes the settings and the current content and returns the
 * content to apply, so the control only applies it and sets the modified state. Number writes
 * choose a text for the edit type and then go through TextWrite, so affixes, precision and
 * upper-casing are applied in one place; money is regrouped after that.
 */
#include "controls/AdvEditWrites.h"

#include "controls/AdvEditCase.h"
#include "controls/AdvEditText.h"
#include "controls/AdvEditValue.h"
#include "controls/CodePoints.h"
#include "framework/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace fundara::controls {

namespace {

enum class Grouping { None, Thousands };

// The framework's "%.Nf" (no grouping) and "%.Nn" (grouped).
std::string fixedText(double value, int decimals, const TSeparators& separators, Grouping grouping) {
    const std::string decimal = ToUtf8(separators.Decimal);
    const std::string thousand = grouping == Grouping::Thousands ? ToUtf8(separators.Thousand) : "";
    return framework::FormatDecimal(value, {decimals, 18, decimal, thousand});
}

// A negative Precision asks for the general format with no fixed decimals; 0 and above give
// exactly that many decimals.
std::string floatText(double value, const TAdvEditSettings& settings, Grouping grouping) {
    if (settings.Precision < 0)
        return framework::FormatGeneral(value, ToUtf8(settings.Separators.Decimal));
    return fixedText(value, settings.Precision, settings.Separators, grouping);
}

// Truncated toward zero; a value beyond 64 bits saturates and NaN reads 0, where a plain
// conversion would be undefined.
int64_t truncatedInteger(double value) {
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable as a double, so comparing with it and with its negation bounds
    // the range int64_t can hold; -2^63 itself still converts.
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (value >= kLimit)
        return std::numeric_limits<int64_t>::max();
    if (value < -kLimit)
        return std::numeric_limits<int64_t>::min();
    return int64_t(value);
}

// Money is written ungrouped here and regrouped by valueWrite, while numeric is grouped at once.
// Every other type gives no text and so keeps its content.
std::optional<std::string> floatWriteText(const TAdvEditSettings& settings, double value) {
    switch (settings.EditType) {
    case etString:
    case etFloat:
    case etMoney:
        return floatText(value, settings, Grouping::None);
    case etNumeric:
        return floatText(value, settings, Grouping::Thousands);
    case etHex:
        return framework::FormatHex(truncatedInteger(value));
    default:
        return std::nullopt;
    }
}

// Only number types accept an integer write; unlike in floatWriteText, etString keeps its content
// here.
std::optional<std::string> integerWriteText(const TAdvEditSettings& settings, int32_t value) {
    switch (settings.EditType) {
    case etNumeric:
    case etFloat:
    case etMoney:
        return std::to_string(value);
    case etHex:
        // A negative value becomes its unsigned 32-bit pattern, so -1 is formatted from
        // 4294967295.
        return framework::FormatHex(int64_t(uint32_t(value))); // the 32-bit pattern
    default:
        return std::nullopt;
    }
}

TEditContent valueWrite(const TAdvEditSettings& settings, const TEditContent& current,
                        const std::optional<std::string>& text) {
    // No text means the type holds no number, so the content, selection included, stays as it is.
    if (!text)
        return current;
    const TEditContent written = TextWrite(settings, *text);
    // Regrouping comes after TextWrite because TextWrite leaves money ungrouped when Precision is
    // 0, and only RegroupMoneyText honours AutoThousandSeparator.
    return settings.EditType == etMoney ? RegroupMoneyText(settings, written).Content : written;
}

bool isNumberType(TAdvEditType type) {
    return type == etNumeric || type == etFloat || type == etMoney || type == etHex;
}

bool isFloatOrMoney(TAdvEditType type) {
    return type == etFloat || type == etMoney;
}

// The text is parsed with the locale's separators and written with Precision decimals, and only
// money is grouped. With Precision 2, '.' decimal and ',' thousand, money "1234.5" becomes
// "1,234.50" and a float becomes "1234.50".
std::string formattedText(const TAdvEditSettings& settings, std::string_view value) {
    const double number = TextToFloat(value, settings.Separators);
    if (settings.EditType == etMoney)
        return fixedText(number, settings.Precision, settings.Separators, Grouping::Thousands);
    return fixedText(number, settings.Precision, settings.Separators, Grouping::None);
}

} // namespace

TEditContent TextWrite(const TAdvEditSettings& settings, std::string_view value) {
    std::string text(value);
    // Only number types turn an empty value into "0"; an empty string value stays empty.
    if (text.empty() && isNumberType(settings.EditType))
        text = "0";
    if (settings.Precision > 0 && isFloatOrMoney(settings.EditType))
        text = formattedText(settings, text);
    if (settings.EditType == etHex)
        text = UpperCaseText(text);
    return {settings.Prefix + text + settings.Suffix, 0, 0};
}

TEditContent ValueAsFloatWrite(const TAdvEditSettings& settings, const TEditContent& current, double value) {
    return valueWrite(settings, current, floatWriteText(settings, value));
}

TEditContent ValueAsIntegerWrite(const TAdvEditSettings& settings, const TEditContent& current,
                                 int32_t value) {
    return valueWrite(settings, current, integerWriteText(settings, value));
}

TRegroupResult RegroupMoneyText(const TAdvEditSettings& settings, const TEditContent& content) {
    const TValueView view = ViewOf(settings, content);
    std::u32string_view unsignedValue = view.Value;
    // The sign is taken off so that grouping works on digits only, and it is put back in front
    // afterwards.
    const bool negative = unsignedValue.starts_with(U'-');
    if (negative)
        unsignedValue.remove_prefix(1);
    const int decimal = IndexOf(unsignedValue, settings.Separators.Decimal);
    // The fraction keeps its separator: in "-1234.5" it is ".5", so the result is "-" + "1,234" +
    // ".5".
    const std::u32string_view decimals = decimal < 0 ? U"" : unsignedValue.substr(size_t(decimal));
    // The whole part comes from the parsed value, so any grouping already in the text is rebuilt
    // from scratch.
    const double whole = std::trunc(std::fabs(ValueAsFloat(settings, ToUtf8(view.Value))));
    const Grouping grouping = settings.AutoThousandSeparator ? Grouping::Thousands : Grouping::None;
    const std::string integer = fixedText(whole, 0, settings.Separators, grouping);
    // Beyond 18 digits the figure is written in scientific notation; regrouping that would
    // throw away what was typed, so such a value keeps its text.
    if (integer.find('E') != std::string::npos)
        return {content, false};
    const std::u32string regrouped =
        (negative ? U"-" : U"") + ToCodePoints(integer) + std::u32string(decimals);
    // The caret keeps its distance from the value's end. "1234" with the caret at 4 becomes
    // "1,234" with the caret at 4 + 5 - 4 = 5, clamped into the new value.
    const int caret =
        std::clamp(view.Caret + int(regrouped.size()) - view.Length(), 0, int(regrouped.size()));
    TEditContent result = ContentOf(settings, regrouped, caret);
    // The selection is dropped, and Changed compares whole window texts, affixes included.
    return {result, result.Text != content.Text};
}

bool PrecisionWriteApplies(const TAdvEditSettings& settings, int16_t precision) {
    const TAdvEditType type = settings.EditType;
    // An equal precision is ignored, so setting the same value leaves the text unformatted again.
    return precision != settings.Precision && (type == etString || isFloatOrMoney(type));
}

TEditContent ReformatForPrecision(const TAdvEditSettings& settings, const TEditContent& content) {
    const std::string value = ValueText(settings, content.Text);
    const TTextClass textClass = ClassifyText(value, settings.Separators);
    const bool number = textClass == IntegerText || textClass == FloatText;
    // Only IntegerText and FloatText are read; a hex-looking text such as "ff", or a text with two
    // decimal separators, is written as 0.
    return ValueAsFloatWrite(settings, content, number ? ValueAsFloat(settings, value) : 0.0);
}

TEditContent ContentForNewEditType(const TAdvEditSettings& settings, const TEditContent& content) {
    // Classification does not depend on the edit type, so the value text is judged as it stands
    // before anything is written.
    const TTextClass textClass = ClassifyText(ValueText(settings, content.Text), settings.Separators);
    switch (settings.EditType) {
    case etNumeric:
        // etNumeric keeps only integer text: with '.' as decimal separator, "1.5" is replaced by
        // "0".
        return textClass == IntegerText ? content : ValueAsIntegerWrite(settings, content, 0);
    case etFloat:
    case etMoney:
        return textClass == IntegerText || textClass == FloatText ? content
                                                                  : ValueAsFloatWrite(settings, content, 0);
    // Hex keeps decimal integers as well, since their digits are valid hex digits.
    case etHex:
        return textClass == IntegerText || textClass == HexText ? content
                                                                : ValueAsIntegerWrite(settings, content, 0);
    default:
        return content;
    }
}

TFieldChange LeavingField(const TAdvEditSettings& settings, const TEditContent& content, bool isModified) {
    TFieldChange change{content, isModified};
    // Emptiness is judged once, on the content as it arrived.
    const bool empty = ValueText(settings, content.Text).empty();
    if (isFloatOrMoney(settings.EditType) && empty)
        change = {ValueAsFloatWrite(settings, content, 0.0), true};
    if (isFloatOrMoney(settings.EditType) && settings.Precision > 0) {
        // The value is read back from the content as it now stands, so a field just written as 0
        // is formatted too; the modified state is left as it was.
        const double value = ValueAsFloat(settings, ValueText(settings, change.Content.Text));
        change.Content = ValueAsFloatWrite(settings, change.Content, value);
    }
    if (settings.EditType == etNumeric && empty)
        change = {TextWrite(settings, ""), false};
    return change;
}

} // namespace fundara::controls
