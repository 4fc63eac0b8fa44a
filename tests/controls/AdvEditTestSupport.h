#pragma once

#include "controls/AdvEditKeyFilter.h"
#include "controls/AdvEditTypes.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace fundara::controls::testing {

struct SeparatorPair {
    const char* name;
    TSeparators separators;
};

// The two pairs every table runs with: "." / "," and "," / ".".
const std::vector<SeparatorPair>& BothSeparatorPairs();

// Rows and pairs print as their names.
template <typename Row>
requires requires(const Row& row) {
    row.name;
}
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// Runs every row of a table with both pairs, naming each case after its row and pair.
template <typename Row> auto RowsWithBothPairs(const std::vector<Row>& rows) {
    return ::testing::Combine(::testing::ValuesIn(rows), ::testing::ValuesIn(BothSeparatorPairs()));
}
template <typename Row>
std::string RowAndPairName(const ::testing::TestParamInfo<std::tuple<Row, SeparatorPair>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}
template <typename Row> std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// A text written for the "." / "," locale in the pair's separators: "." becomes the decimal
// separator and "," the thousand separator, so one row proves both locales.
std::string Localised(std::string_view text, const TSeparators& separators);
char32_t Localised(char32_t character, const TSeparators& separators);

// Window content written with its selection: "12|.34" is a caret, "1[2.3]4" a selection; a text
// without marks has the caret at its start.
TEditContent Marked(std::string_view marked);
std::string Marks(const TEditContent& content);

// The settings of a row, written with designated initializers.
struct FieldSetup {
    TAdvEditType type = etString;
    int precision = 0;
    bool isSigned = false;
    const char* prefix = "";
    const char* suffix = "";
    int lengthLimit = 0;
    bool tabOnFullLength = false;
    const char* validChars = "";
    bool canUndo = true;
    bool autoThousandSeparator = true;
};
TAdvEditSettings Settings(const FieldSetup& setup, const TSeparators& separators);

// The field as the control will wire it: the key filter first, the edit's default handling of a
// passed character (insert at the caret replacing the selection; Backspace deletes), then the
// after-steps. Enough of an edit to type whole sequences through the rules.
class TypingField {
public:
    TypingField(const TAdvEditSettings& settings, std::string_view marked);
    void Type(std::u32string_view keys);
    void SetModified(bool flag);

    TAdvEditSettings settings;
    TEditContent content;
    bool isModified = false;
    bool frameworkModified = false;
    int tabsPosted = 0;
    int keyPresses = 0;

private:
    void Apply(const TKeyDecision& decision);
    void DefaultHandling(char32_t character);
};

} // namespace fundara::controls::testing
