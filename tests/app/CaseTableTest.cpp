/*
 * Tests the CSV reader and writer and the case table built on them. The CSV tests cover quoting,
 * line endings, line counts across quoted line breaks and broken quotes. The table tests cover
 * header columns in any order, naming and numbering of cases, and the line, column and message
 * reported for each kind of bad input.
 */
#include "app/calc/CaseTable.h"

#include "app/calc/Csv.h"
#include "app/calc/InputError.h"

#include <gtest/gtest.h>

namespace fundara::app::calc {
namespace {

// Collects the fields of every record and drops their line numbers.
std::vector<std::vector<std::string>> records(std::string_view text) {
    CsvReader reader(text);
    std::vector<std::vector<std::string>> all;
    while (auto record = reader.Next())
        all.push_back(record->fields);
    return all;
}

using Records = std::vector<std::vector<std::string>>;

TEST(CsvReader, ReadsQuotedAndPlainFields) {
    // Both "\n" and "\r\n" end a record, and a final record without a line ending is still read.
    // Inside quotes, a doubled quote stands for one quote.
    EXPECT_EQ(records("a,b\n1,2\n"), (Records{{"a", "b"}, {"1", "2"}}));
    EXPECT_EQ(records("a,b\r\n1,2"), (Records{{"a", "b"}, {"1", "2"}}));
    EXPECT_EQ(records("\"DA-1,1\",\"say \"\"hi\"\"\"\n"), (Records{{"DA-1,1", "say \"hi\""}}));
    EXPECT_EQ(records("\"two\nlines\",x\n"), (Records{{"two\nlines", "x"}}));
    EXPECT_EQ(records(",\n"), (Records{{"", ""}}));
    EXPECT_EQ(records("a,"), (Records{{"a", ""}}));    // a comma as the last byte
    EXPECT_EQ(records("a\rb\n"), (Records{{"a\rb"}})); // a lone CR is data
}

TEST(CsvReader, CountsLinesAcrossQuotedLineBreaks) {
    CsvReader reader("\"a\nb\"\nx\n");
    EXPECT_EQ(reader.Next()->line, 1);
    EXPECT_EQ(reader.Next()->line, 3);
    EXPECT_FALSE(reader.Next());
}

TEST(CsvReader, RejectsBrokenQuotes) {
    // An unclosed quote at the end of input and text after a closing quote both throw InputError.
    EXPECT_THROW(records("\"open\n"), InputError);
    EXPECT_THROW(records("\"closed\"junk,1\n"), InputError);
}

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(CsvField("DA-2"), "DA-2");
    // Only a comma, a quote or a line break makes a field quoted, and a quote inside is doubled.
    EXPECT_EQ(CsvField("DA-1,1"), "\"DA-1,1\"");
    EXPECT_EQ(CsvField("a\"b"), "\"a\"\"b\"");
    EXPECT_EQ(CsvField("a\nb"), "\"a\nb\"");
}

constexpr const char* header = "width,length,h1,h2,gamma,cu,c,phi,water,P,Q\n";

TEST(CaseTable, ReadsColumnsInAnyOrderAndNamesCases) {
    // Spaces around header names are trimmed (" P "), and values are taken by column name: Q comes
    // first here, so the last row has Q = 1 and width = 11. The blank line yields no case.
    const auto rows = ReadCaseTable("Q, P ,water,phi,c,cu,gamma,h2,h1,length,width,case\n"
                                    "70,270,5,20,5,30,18,0.5,0.5,2,2.5,\"strip, north\"\n"
                                    "\n"
                                    "1,2,3,4,5,6,7,8,9,10,11,x\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "strip, north");
    EXPECT_EQ(rows[0].footing.width, 2.5);
    EXPECT_EQ(rows[0].footing.P, 270);
    EXPECT_EQ(rows[0].footing.Q, 70);
    EXPECT_EQ(rows[0].footing.h1, 0.5);
    EXPECT_EQ(rows[1].footing.width, 11);
    EXPECT_EQ(rows[1].footing.Q, 1);
}

TEST(CaseTable, NumbersCasesFromOneWithoutACaseColumn) {
    const auto rows = ReadCaseTable(std::string("\xEF\xBB\xBF") + header + "1,1,1,1,1,1,1,1,1,1,1\r\n\r\n" +
                                    "2,2,2,2,2,2,2,2,2,2,1e3\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "1");
    EXPECT_EQ(rows[1].name, "2");
    EXPECT_EQ(rows[1].footing.Q, 1000);
}

struct BadInputRow {
    const char* name;
    std::string text;
    // Column 0 marks an error about the whole header or record rather than about one field.
    int line;
    int column;
    const char* problem;
};

class BadInput : public ::testing::TestWithParam<BadInputRow> {};

TEST_P(BadInput, NamesLineAndColumn) {
    const BadInputRow& row = GetParam();
    try {
        ReadCaseTable(row.text);
        FAIL() << "accepted";
    } catch (const InputError& error) {
        EXPECT_EQ(error.line(), row.line);
        EXPECT_EQ(error.column(), row.column);
        EXPECT_NE(std::string(error.what()).find(row.problem), std::string::npos) << error.what();
    }
}

const std::string good = "2,2,0.5,0.5,18,30,5,20,5,270,70\n";

// Columns count fields from 1: "B" is the twelfth header name, and a duplicate is reported at its
// second place. Header names match case exactly, so "p" is unknown. A quoted "2,5" is one field,
// and it is not a number. "inf" counts as not a number, while 1e999 is out of range.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    ::testing::Values(
        BadInputRow{"Empty", "", 1, 0, "no header"},
        BadInputRow{"MissingColumn", "width,length,h1,h2,gamma,cu,c,phi,water,P\n", 1, 0,
                    "missing column 'Q'"},
        BadInputRow{"UnknownColumn", "width,length,h1,h2,gamma,cu,c,phi,water,P,Q,B\n", 1, 12,
                    "unknown column 'B'"},
        BadInputRow{"NamesAreCaseSensitive", "width,length,h1,h2,gamma,cu,c,phi,water,p,Q\n", 1, 10,
                    "unknown column 'p'"},
        BadInputRow{"DuplicateColumn", "width,width,length,h1,h2,gamma,cu,c,phi,water,P,Q\n", 1, 2, "twice"},
        BadInputRow{"NotANumber", std::string(header) + good + "2,abc,0.5,0.5,18,30,5,20,5,270,70\n", 3, 2,
                    "length: 'abc' is not a number"},
        BadInputRow{"DecimalComma", std::string(header) + "2,\"2,5\",0.5,0.5,18,30,5,20,5,270,70\n", 2, 2,
                    "not a number"},
        BadInputRow{"TrailingText", std::string(header) + "2,2,0.5m,0.5,18,30,5,20,5,270,70\n", 2, 3,
                    "not a number"},
        BadInputRow{"Infinity", std::string(header) + "2,2,0.5,inf,18,30,5,20,5,270,70\n", 2, 4,
                    "not a number"},
        BadInputRow{"OutOfRange", std::string(header) + "2,2,0.5,0.5,1e999,30,5,20,5,270,70\n", 2, 5,
                    "out of the range"},
        BadInputRow{"EmptyValue", std::string(header) + "2,2,0.5,0.5,18,,5,20,5,270,70\n", 2, 6,
                    "cu: no value"},
        BadInputRow{"TooFewFields", std::string(header) + "2,2,0.5\n", 2, 0,
                    "3 fields where the header has 11"},
        BadInputRow{"TooManyFields", std::string(header) + "2,2,0.5,0.5,18,30,5,20,5,270,70,1\n", 2, 0,
                    "12 fields"}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace fundara::app::calc
