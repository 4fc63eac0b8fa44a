#pragma once

#include "platform/system/RegionalSettings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fundara::controls {

enum TAdvEditType {
    etString,
    etNumeric,
    etFloat,
    etUppercase,
    etMixedCase,
    etLowerCase,
    etPassword,
    etMoney,
    etRange,
    etHex,
    etAlphaNumeric,
    etValidChars
};

enum TTextClass { IntegerText, FloatText, OtherText, HexText };

// The locale's decimal and thousand separators, one character each.
struct TSeparators {
    char32_t Decimal = '.';
    char32_t Thousand = ',';
    static TSeparators From(const platform::RegionalSettings& settings);
};

// The published properties that shape the field's values, with their stored defaults, and the
// separators in force.
struct TAdvEditSettings {
    TAdvEditType EditType = etString;
    int16_t Precision = 0;
    bool Signed = false;
    std::string Prefix;
    std::string Suffix;
    int16_t LengthLimit = 0;
    bool TabOnFullLength = false;
    bool ExcelStyleDecimalSeparator = false;
    bool AutoThousandSeparator = true;
    std::string ValidChars;
    bool CanUndo = true;
    bool ReturnIsTab = false;
    TSeparators Separators;
};

// The window text and its selection, positions and lengths counted in characters.
struct TEditContent {
    std::string Text;
    int SelStart = 0;
    int SelLength = 0;
    friend bool operator==(const TEditContent&, const TEditContent&) = default;
};

inline constexpr std::string_view AdvEditVersion = "2.7.0.2";
// The four parts of the version one per byte, the first in the highest byte.
uint32_t AdvEditVersionNumber();

} // namespace fundara::controls
