/*
 * Handles a paste into the field as one replacement of the window content. Paste splices the
 * clipboard text into the value in place of the selection. It then checks read-only, a missing
 * clipboard text, the optional approval callback and MaxLength before the per-type rule rewrites
 * or rejects the text. The caret is finally placed within the written result. Most refusals return
 * a default result; a missing clipboard text or a type refusing the text sets UpdateLookup
 * instead.
 */
#include "controls/AdvEditPaste.h"

#include "controls/AdvEditCase.h"
#include "controls/AdvEditText.h"
#include "controls/AdvEditValue.h"
#include "controls/AdvEditWrites.h"
#include "controls/CodePoints.h"

#include <algorithm>

namespace fundara::controls {

namespace {

struct PastedValue {
    std::u32string Value;
    int Caret = 0;
    int SelLength = 0;
};

// The clipboard text in place of the selection; the pasted text stays selected when it replaced
// a selection, otherwise the caret goes behind it.
PastedValue pastedValue(const TValueView& view, std::u32string_view clipboard) {
    const int first = view.SelectionFirst();
    const int last = view.SelectionLast();
    std::u32string value = view.Value;
    // Example: value "12345", selection 1..3, clipboard "9" gives "1945", with the "9" left
    // selected at 1, length 1.
    value.replace(size_t(first), size_t(last - first), clipboard);
    const int length = int(clipboard.size());
    return view.SelLength > 0 ? PastedValue{value, first, length} : PastedValue{value, first + length, 0};
}

bool signAllowed(const TAdvEditSettings& settings, std::string_view text) {
    return settings.Signed || text.find('-') == std::string_view::npos;
}

bool floatPasteFits(const TAdvEditSettings& settings, const std::string& text,
                    std::u32string_view clipboard) {
    const TTextClass textClass = ClassifyText(text, settings.Separators);
    const bool number = textClass == IntegerText || textClass == FloatText;
    // Any decimal separator in the clipboard is refused when Precision is 0, even if the combined
    // text would still classify as a number.
    const bool decimalUnwanted = settings.Precision == 0 && Contains(clipboard, settings.Separators.Decimal);
    return number && !decimalUnwanted && signAllowed(settings, text);
}

std::optional<TEditContent> settledFloat(const TAdvEditSettings& settings, const std::string& text) {
    const TEditContent written = TextWrite(settings, text);
    // The text is written once, read back with ValueAsFloat and rewritten through
    // ValueAsFloatWrite; an empty result there refuses the paste.
    return ValueAsFloatWrite(settings, written, ValueAsFloat(settings, ValueText(settings, written.Text)));
}

std::optional<TEditContent> writtenWhen(bool fits, const TAdvEditSettings& settings,
                                        const std::string& text) {
    return fits ? std::optional(TextWrite(settings, text)) : std::nullopt;
}

std::optional<TEditContent> typedPaste(const TAdvEditSettings& settings, const std::string& text,
                                       std::u32string_view clipboard) {
    switch (settings.EditType) {
    case etNumeric:
        // Only integer text is accepted, and a minus only when Signed is on.
        return writtenWhen(ClassifyText(text, settings.Separators) == IntegerText &&
                               signAllowed(settings, text),
                           settings, text);
    case etFloat:
    case etMoney:
        return floatPasteFits(settings, text, clipboard) ? settledFloat(settings, text) : std::nullopt;
    case etUppercase:
        return TextWrite(settings, UpperCaseText(text));
    case etLowerCase:
        return TextWrite(settings, LowerCaseText(text));
    case etMixedCase:
        return TextWrite(settings, MixedCaseText(text));
    case etAlphaNumeric:
        // Only the clipboard's own code points are checked; the existing value is not re-checked.
        return writtenWhen(std::ranges::all_of(clipboard, IsAsciiAlphaNumeric), settings, text);
    case etValidChars: {
        const std::u32string valid = ToCodePoints(settings.ValidChars);
        return writtenWhen(
            std::ranges::all_of(clipboard, [&](char32_t each) { return Contains(valid, each); }), settings,
            text);
    }
    case etRange:
    case etHex:
        // Range and hex fields never take a paste.
        return std::nullopt;
    default:
        return TextWrite(settings, text);
    }
}

// A money value of some length is selected whole (it was regrouped); others keep the paste's
// caret, kept inside the value the formatting may have shortened.
TEditContent placedCaret(const TAdvEditSettings& settings, const TEditContent& written,
                         const PastedValue& pasted) {
    const std::u32string value = ViewOf(settings, written).Value;
    const int length = int(value.size());
    // Money values longer than three characters are selected whole rather than keeping the paste's
    // caret.
    if (settings.EditType == etMoney && length > 3)
        return ContentOf(settings, value, 0, length);
    // Clamping keeps the caret within a value that the formatting may have shortened, and the
    // selection is trimmed to fit as well.
    const int caret = std::clamp(pasted.Caret, 0, length);
    return ContentOf(settings, value, caret, std::min(pasted.SelLength, length - caret));
}

} // namespace

TPasteResult Paste(const TAdvEditSettings& settings, const TPasteRequest& request,
                   const TPasteApproval& approve) {
    if (request.ReadOnly)
        return {};
    if (!request.ClipboardText)
        return {.UpdateLookup = true};
    const TValueView view = ViewOf(settings, request.Content);
    const std::u32string clipboard = ToCodePoints(*request.ClipboardText);
    const PastedValue pasted = pastedValue(view, clipboard);
    const std::string text = ToUtf8(pasted.Value);
    // The approval callback sees the whole prospective value, not just the clipboard text.
    if (approve && !approve(text))
        return {};
    const int replaced = view.SelectionLast() - view.SelectionFirst();
    // Example: MaxLength 5, value "1234" with "23" selected, clipboard "789": 3 + 4 - 2 = 5, which
    // is allowed.
    if (request.MaxLength > 0 && int(clipboard.size()) + view.Length() - replaced > request.MaxLength)
        return {};
    const std::optional<TEditContent> written = typedPaste(settings, text, clipboard);
    if (!written)
        return {.UpdateLookup = true};
    // Only this path returns new content, with the caret placed within it.
    return {placedCaret(settings, *written, pasted), true};
}

std::string SelectedValueText(const TAdvEditSettings& settings, const TEditContent& content) {
    const TValueView view = ViewOf(settings, content);
    const int first = view.SelectionFirst();
    // Returns just the part of the value between the selection ends, as UTF-8.
    return ToUtf8(
        std::u32string_view(view.Value).substr(size_t(first), size_t(view.SelectionLast() - first)));
}

} // namespace fundara::controls
