/*
 * Splits CSV text record by record with a cursor into the text and a line counter. Next chooses
 * quoted or plain reading for each field by its first character; the line counter advances at each
 * record end and at each line break inside a quoted field, so a record's line is where it starts.
 * CsvField does the reverse when writing.
 */
#include "app/calc/Csv.h"

#include "app/calc/InputError.h"

namespace fundara::app::calc {

std::optional<CsvRecord> CsvReader::Next() {
    // A text ending with a line break yields no empty record after it.
    if (position_ >= text_.size())
        return std::nullopt;
    CsvRecord record;
    record.line = line_;
    for (;;) {
        const bool quoted = position_ < text_.size() && text_[position_] == '"';
        record.fields.push_back(quoted ? QuotedField() : PlainField());
        if (AtRecordEnd())
            break;
        // Only a comma or a record end may follow a closing quote, so "a"b fails; a plain field
        // always stops at one of them.
        if (quoted && text_[position_] != ',')
            throw InputError(line_, int(record.fields.size()), "text after a closing quote");
        ++position_; // the comma
    }
    SkipRecordEnd();
    return record;
}

std::string CsvReader::QuotedField() {
    const int startLine = line_;
    std::string field;
    for (++position_; position_ < text_.size(); ++position_) {
        const char ch = text_[position_];
        if (ch == '"') {
            if (position_ + 1 < text_.size() && text_[position_ + 1] == '"') {
                field += '"';
                ++position_;
                continue;
            }
            ++position_;
            return field;
        }
        if (ch == '\n')
            ++line_;
        field += ch;
    }
    throw InputError(startLine, 0, "a quoted field is not closed");
}

std::string CsvReader::PlainField() {
    const size_t start = position_;
    while (position_ < text_.size() && text_[position_] != ',' && !AtRecordEnd())
        ++position_;
    return std::string(text_.substr(start, position_ - start));
}

bool CsvReader::AtRecordEnd() const {
    if (position_ >= text_.size() || text_[position_] == '\n')
        return true;
    // A lone CR inside a record is data; CR ends a record only before LF or at the end of the
    // text.
    return text_[position_] == '\r' && (position_ + 1 == text_.size() || text_[position_ + 1] == '\n');
}

void CsvReader::SkipRecordEnd() {
    if (position_ < text_.size() && text_[position_] == '\r')
        ++position_;
    if (position_ < text_.size() && text_[position_] == '\n') {
        ++position_;
        ++line_;
    }
}

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char ch : text) {
        if (ch == '"')
            quoted += '"';
        quoted += ch;
    }
    return quoted + '"';
}

} // namespace fundara::app::calc
