#pragma once

#include "controls/AdvEditTypes.h"

#include <functional>
#include <optional>
#include <string>

namespace fundara::controls {

struct TPasteRequest {
    TEditContent Content;
    std::optional<std::string> ClipboardText; // none when the clipboard holds no text
    bool ReadOnly = false;
    int MaxLength = 0; // 0: no limit
};

struct TPasteResult {
    std::optional<TEditContent> Content; // the field takes it and is modified
    bool UpdateLookup = false;
};

// `OnClipboardPaste`: sees the value text the paste would make and answers whether to allow it.
using TPasteApproval = std::function<bool(const std::string& newValueText)>;

// The field's own paste, by type: a paste the type cannot hold changes nothing.
TPasteResult Paste(const TAdvEditSettings& settings, const TPasteRequest& request,
                   const TPasteApproval& approve);

// What copy and cut offer `OnClipboardCopy` and `OnClipboardCut`: the selected part of the value.
std::string SelectedValueText(const TAdvEditSettings& settings, const TEditContent& content);

} // namespace fundara::controls
