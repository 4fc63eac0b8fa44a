/*
 * Turns CSV text into footing cases. CsvReader splits the text into records; the first non-blank
 * record is matched against a fixed table of eleven input names, giving a map from column position
 * to input field or to the case name. Each later non-blank record must have exactly as many
 * fields, and each field is parsed and stored into a FootingCase through a member pointer. Numbers
 * are read with from_chars, which ignores the locale, so only "." works as the decimal point.
 * Every problem throws InputError with its line and, where known, its column.
 */
#include "app/calc/CaseTable.h"

#include "app/calc/Csv.h"
#include "app/calc/InputError.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace fundara::app::calc {

namespace {

using engine::FootingCase;

struct InputField {
    std::string_view name;
    // The FootingCase field this column fills; readRow assigns through it.
    double FootingCase::*member;
};

// The names a header may use; each must appear exactly once, and when several are missing the
// first in this order is the one reported.
constexpr std::array<InputField, 11> inputFields{{
    {"width", &FootingCase::width},
    {"length", &FootingCase::length},
    {"h1", &FootingCase::h1},
    {"h2", &FootingCase::h2},
    {"gamma", &FootingCase::gamma},
    {"cu", &FootingCase::cu},
    {"c", &FootingCase::c},
    {"phi", &FootingCase::phi},
    {"water", &FootingCase::water},
    {"P", &FootingCase::P},
    {"Q", &FootingCase::Q},
}};

// Strips spaces and tabs at both ends; an all-blank field gives an empty view.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Where each column of a data row goes: one of the inputs, or the case name.
struct Columns {
    std::vector<const InputField*> inputs; // null for the `case` column
    std::optional<size_t> caseColumn;
};

// Column numbers in messages are 1-based; a missing column is reported with column 0, so
// InputError prints only the line.
Columns readHeader(const CsvRecord& header) {
    Columns columns;
    std::array<bool, inputFields.size()> seen{};
    for (size_t i = 0; i < header.fields.size(); ++i) {
        const std::string_view name = trimmed(header.fields[i]);
        const int column = int(i + 1);
        if (name == "case") {
            if (columns.caseColumn)
                throw InputError(header.line, column, "column 'case' appears twice");
            columns.caseColumn = i;
            columns.inputs.push_back(nullptr);
            continue;
        }
        size_t k = 0;
        while (k < inputFields.size() && inputFields[k].name != name)
            ++k;
        if (k == inputFields.size())
            throw InputError(header.line, column, "unknown column '" + std::string(name) + "'");
        if (seen[k])
            throw InputError(header.line, column, "column '" + std::string(name) + "' appears twice");
        seen[k] = true;
        columns.inputs.push_back(&inputFields[k]);
    }
    for (size_t k = 0; k < inputFields.size(); ++k)
        if (!seen[k])
            throw InputError(header.line, 0, "missing column '" + std::string(inputFields[k].name) + "'");
    return columns;
}

// Rejects empty text, trailing characters (as in "1.5m"), a leading "+", nan and inf, and values
// beyond the range of double; each message starts with the input's name. For example " 2.5 " gives
// 2.5 after trimming.
double readNumber(std::string_view text, int line, int column, std::string_view name) {
    const std::string_view value = trimmed(text);
    const auto where = [&](const std::string& problem) {
        return InputError(line, column, std::string(name) + ": " + problem);
    };
    if (value.empty())
        throw where("no value");
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error == std::errc::result_out_of_range)
        throw where("'" + std::string(value) + "' is out of the range of numbers");
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number))
        throw where("'" + std::string(value) + "' is not a number");
    return number;
}

// A blank line comes back from CsvReader as one empty field; a line of only commas is not blank
// and fails the width check in readRow instead.
bool isBlank(const CsvRecord& record) {
    return record.fields.size() == 1 && trimmed(record.fields[0]).empty();
}

// number is the 1-based position among the data rows kept so far and becomes the name unless a
// case column supplies one; a blank case field gives an empty name.
FootingCaseRow readRow(const CsvRecord& record, const Columns& columns, size_t number) {
    if (record.fields.size() != columns.inputs.size())
        throw InputError(record.line, 0,
                         std::to_string(record.fields.size()) + " fields where the header has " +
                             std::to_string(columns.inputs.size()));
    FootingCaseRow row{std::to_string(number), {}};
    for (size_t i = 0; i < record.fields.size(); ++i) {
        if (const InputField* input = columns.inputs[i])
            row.footing.*(input->member) = readNumber(record.fields[i], record.line, int(i + 1), input->name);
        else
            row.name = std::string(trimmed(record.fields[i]));
    }
    return row;
}

} // namespace

std::vector<FootingCaseRow> ReadCaseTable(std::string_view text) {
    // Dropped so that it does not become part of the first header name.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF"; // spreadsheets write one
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    CsvReader reader(text);
    std::optional<CsvRecord> header = reader.Next();
    // Blank lines before the header are skipped.
    while (header && isBlank(*header))
        header = reader.Next();
    if (!header)
        throw InputError(1, 0, "no header line");
    const Columns columns = readHeader(*header);

    std::vector<FootingCaseRow> rows;
    while (std::optional<CsvRecord> record = reader.Next())
        if (!isBlank(*record))
            rows.push_back(readRow(*record, columns, rows.size() + 1));
    return rows;
}

} // namespace fundara::app::calc
