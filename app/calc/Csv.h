#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fundara::app::calc {

// One record of a comma-separated file and the line it starts on.
struct CsvRecord {
    std::vector<std::string> fields;
    int line = 0;
};

// Reads RFC 4180 records: fields separated by commas, optionally in double quotes (a quote
// inside written twice, commas and line breaks allowed inside), records ended by LF or CRLF.
// An unterminated quote or text after a closing quote is an error naming its line.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    // The next record, or nothing at the end of the text.
    std::optional<CsvRecord> Next();

private:
    std::string QuotedField();
    std::string PlainField();
    bool AtRecordEnd() const;
    void SkipRecordEnd();

    std::string_view text_;
    size_t position_ = 0;
    int line_ = 1;
};

// A field as RFC 4180 wants it written: quoted when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

} // namespace fundara::app::calc
