#pragma once

#include <string>

namespace fundara::platform {

// The user's decimal and thousand separators, as UTF-8 text (a locale may use a multi-byte
// character such as a narrow no-break space).
struct RegionalSettings {
    std::string decimalSeparator = ".";
    std::string thousandSeparator = ",";
    friend bool operator==(const RegionalSettings&, const RegionalSettings&) = default;
};

// The separators of the locale the environment names (LC_ALL, LC_NUMERIC, LANG), read with
// localeconv(); "." and "," where it gives none. The C library's own number formatting is left
// in the "C" locale afterwards, so that no other code depends on the user's locale.
RegionalSettings ReadLocaleSeparators();

// The separators in force: read from the locale on first use, once, unless fixed before.
const RegionalSettings& CurrentRegionalSettings();
// Fixes the separators, as tests and the headless driver do.
void SetRegionalSettings(const RegionalSettings& settings);

} // namespace fundara::platform
