/*
 * Reads the environment locale's numeric separators and keeps one copy in a function-local static.
 * That copy is filled on the first CurrentRegionalSettings call, unless SetRegionalSettings ran
 * earlier.
 */
#include "platform/system/RegionalSettings.h"

#include <clocale>
#include <optional>

namespace fundara::platform {

namespace {

std::optional<RegionalSettings>& current() {
    static std::optional<RegionalSettings> settings;
    return settings;
}

} // namespace

RegionalSettings ReadLocaleSeparators() {
    RegionalSettings settings;
    if (std::setlocale(LC_NUMERIC, "")) {
        const std::lconv* conventions = std::localeconv();
        if (conventions->decimal_point && *conventions->decimal_point)
            settings.decimalSeparator = conventions->decimal_point;
        if (conventions->thousands_sep && *conventions->thousands_sep)
            settings.thousandSeparator = conventions->thousands_sep;
    }
    std::setlocale(LC_NUMERIC, "C");
    // A locale with a decimal comma and no grouping would otherwise group with its decimal mark.
    if (settings.thousandSeparator == settings.decimalSeparator)
        settings.thousandSeparator = settings.decimalSeparator == "," ? "." : ",";
    return settings;
}

const RegionalSettings& CurrentRegionalSettings() {
    if (!current())
        current() = ReadLocaleSeparators();
    return *current();
}

void SetRegionalSettings(const RegionalSettings& settings) {
    current() = settings;
}

} // namespace fundara::platform
