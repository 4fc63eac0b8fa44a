#pragma once

#include "controls/AdvEditKeyFilter.h"
#include "controls/AdvEditValue.h"

namespace fundara::controls {

// The float filter of etFloat, and etMoney's rules, which share its later steps.
TKeyDecision FloatFilter(const TAdvEditSettings& settings, const TTypedKey& key, char32_t character,
                         const TValueView& view);
TKeyDecision MoneyFilter(const TAdvEditSettings& settings, const TTypedKey& key, char32_t character,
                         const TValueView& view);

} // namespace fundara::controls
