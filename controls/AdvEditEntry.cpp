/*
 * Chooses the selection that entering the field sets, using ViewOf and ContentOf: auto-select
 * covers the value and skips a URL scheme when one is shown; otherwise only float and money fields
 * get a selection.
 */
#include "controls/AdvEditEntry.h"

#include "controls/AdvEditUrl.h"
#include "controls/AdvEditValue.h"
#include "controls/CodePoints.h"

namespace fundara::controls {

std::optional<TEditContent> EntrySelection(const TAdvEditSettings& settings, const TEditContent& content,
                                           bool autoSelect, bool showUrl) {
    const TValueView view = ViewOf(settings, content);
    if (autoSelect) {
        const int scheme = showUrl ? UrlSchemeLength(ToUtf8(view.Value)) : 0;
        return ContentOf(settings, view.Value, scheme, view.Length() - scheme);
    }
    if (settings.EditType != etFloat && settings.EditType != etMoney)
        return std::nullopt;
    const int separator = IndexOf(view.Value, settings.Separators.Decimal);
    // IndexOf gives -1 when there is no decimal separator, so the caret then goes to the value's
    // start.
    return ContentOf(settings, view.Value, separator < 0 ? 0 : separator);
}

} // namespace fundara::controls
