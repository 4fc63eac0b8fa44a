/*
 * Runs the built fundara-calc program with arguments and text for its standard input, then checks
 * its exact standard output, error text and exit status. The cases cover the table for the default
 * inputs, the rows written around faulting cases, huge values, the --raw figures, bad input, usage
 * errors and the help text.
 */
#include "tests/support/RunProgram.h"

#include <charconv>
#include <gtest/gtest.h>
#include <sstream>

namespace fundara::app {
namespace {

using fundara::testing::BuiltProgram;
using fundara::testing::ProgramResult;
using fundara::testing::RunProgram;

// Input defaults to empty; the usage-error tests pass arguments only.
ProgramResult calc(const std::vector<std::string>& arguments, const std::string& input = "") {
    return RunProgram(BuiltProgram("fundara-calc"), arguments, input);
}

const std::string header = "width,length,h1,h2,gamma,cu,c,phi,water,P,Q\n";
// The header has no case column, so this single row is named "1" in the output.
const std::string defaults = "2.00,2.00,0.50,0.50,18.00,30.00,5.00,20.00,5.00,270,70\n";

TEST(FundaraCalc, DefaultInputsGiveTheWindowsTable) {
    const ProgramResult result = calc({}, header + defaults);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Each case gives eight rows: undrained, then drained, each in the approach order DA-1,2,
    // DA-1,1, DA-2, DA-3. Approach names that contain a comma are quoted. Vd and Rd are printed as
    // whole numbers, FS and utilisation with two decimals.
    EXPECT_EQ(result.out, "case,condition,approach,Vd,Rd,FS,passes,utilisation,message\n"
                          "1,undrained,\"DA-1,2\",447,601,1.41,yes,0.74,\n"
                          "1,undrained,\"DA-1,1\",586,812,1.91,yes,0.72,\n"
                          "1,undrained,DA-2,586,580,1.91,yes,1.01,\n"
                          "1,undrained,DA-3,586,601,1.41,yes,0.97,\n"
                          "1,drained,\"DA-1,2\",447,766,1.80,yes,0.58,\n"
                          "1,drained,\"DA-1,1\",586,1233,2.90,yes,0.47,\n"
                          "1,drained,DA-2,586,881,2.90,yes,0.66,\n"
                          "1,drained,DA-3,586,766,1.80,yes,0.76,\n");
    EXPECT_EQ(result.err, "");
}

TEST(FundaraCalc, FaultsStopTheirCaseWhereTheWindowStopsAndTheNextGoesOn) {
    const std::string input = "case,width,length,h1,h2,gamma,cu,c,phi,water,P,Q\n"
                              "no length,2,0,0.5,0.5,18,30,5,20,5,270,70\n"
                              "nothing,0,2,0,0,18,30,5,20,5,0,0\n"
                              "flat,2,2,0.5,0.5,18,30,5,0,5,270,70\n"
                              "fine,2,2,0.5,0.5,18,30,5,20,5,270,70\n";
    const ProgramResult result = calc({}, input);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::istringstream lines(result.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    // The count is 1 header + 1 row for "no length" (only its fault) + 2 for "nothing" (its
    // partial cell and its fault) + 5 for "flat" (four undrained cells and the fault) + 8 for
    // "fine" = 17.
    ASSERT_EQ(rows.size(), 1u + 1 + 2 + 5 + 8);
    // A fault row puts "fault" in the condition column, keeps the approach of the cell that
    // faulted, leaves the figure columns empty and puts the message last.
    EXPECT_EQ(rows[1], "no length,fault,\"DA-1,2\",,,,,,Floating point division by zero.");
    // The cell whose FS faults shows Vd and Rd but no verdict.
    EXPECT_EQ(rows[2], "nothing,undrained,\"DA-1,2\",0,0,,,,");
    EXPECT_EQ(rows[3], "nothing,fault,\"DA-1,2\",,,,,,Invalid floating point operation.");
    EXPECT_EQ(rows[4], "flat,undrained,\"DA-1,2\",447,601,1.41,yes,0.74,");
    EXPECT_EQ(rows[7], "flat,undrained,DA-3,586,601,1.41,yes,0.97,");
    // A friction angle of 0 only breaks the drained calculation, so all four undrained cells of
    // "flat" come out first.
    EXPECT_EQ(rows[8], "flat,fault,\"DA-1,2\",,,,,,Floating point division by zero.");
    EXPECT_EQ(rows[9], "fine,undrained,\"DA-1,2\",447,601,1.41,yes,0.74,");
}

TEST(FundaraCalc, HugeFiguresOverflowOrTurnScientificButNeverShowInfinity) {
    const ProgramResult overflow = calc({}, header + "1e200,2,0.5,0.5,18,30,5,20,5,270,70\n");
    EXPECT_EQ(overflow.exitCode, 0);
    EXPECT_NE(overflow.out.find("fault,\"DA-1,2\",,,,,,Floating point overflow."), std::string::npos)
        << overflow.out;
    EXPECT_EQ(overflow.out.find("inf"), std::string::npos);

    const ProgramResult large = calc({}, header + "2,2,0.5,0.5,18,30,5,20,5,27000000000000,70\n");
    EXPECT_NE(large.out.find("1,undrained,\"DA-1,2\",2.7E+13,601,0.00,no,"), std::string::npos) << large.out;
}

TEST(FundaraCalc, RawFiguresRoundTrip) {
    const ProgramResult result = calc({"--raw"}, header + defaults);
    ASSERT_EQ(result.exitCode, 0);
    // Undrained DA-1,1: Vd = 1.35 (270 + 86) + 1.5 70 exactly as a double computes it.
    const std::string row = result.out.substr(result.out.find("1,undrained,\"DA-1,1\","));
    // The prefix 1,undrained,"DA-1,1", is 21 characters long, so Vd runs from offset 21 up to the
    // next comma.
    const std::string Vd = row.substr(21, row.find(',', 21) - 21);
    double parsed = 0;
    std::from_chars(Vd.data(), Vd.data() + Vd.size(), parsed);
    // Worked value: 1.35 × 356 + 1.5 × 70 = 480.6 + 105 = 585.6, which the normal table rounds to
    // 586. The --raw output must parse back to the very same double.
    EXPECT_EQ(parsed, 1.35 * (270.0 + 86.0) + 1.5 * 70.0) << Vd;
    EXPECT_NE(Vd, "586");
}

TEST(FundaraCalc, BadInputIsReportedWithItsPlaceAndNoTable) {
    const ProgramResult result = calc({}, header + defaults + "2,2,0.5,x,18,30,5,20,5,270,70\n");
    EXPECT_EQ(result.exitCode, 1);
    // The good row before the bad one produces no output either, so no table is written until
    // every line has parsed.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "fundara-calc: standard input: line 3, column 4: h2: 'x' is not a number\n");
}

// Every usage error exits with status 2, writes its message to the error stream and writes nothing
// to standard output.
TEST(FundaraCalc, UsageErrors) {
    struct Row {
        std::vector<std::string> arguments;
        int exitCode;
        const char* message;
    } rows[] = {
        {{"--bogus"}, 2, "unknown option '--bogus'"},
        {{"a.csv", "b.csv"}, 2, "one input file at most"},
        {{"/nonexistent/cases.csv"}, 2, "cannot read '/nonexistent/cases.csv'"},
    };
    for (const Row& row : rows) {
        const ProgramResult result = calc(row.arguments);
        EXPECT_EQ(result.exitCode, row.exitCode) << row.message;
        EXPECT_NE(result.err.find(row.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

TEST(FundaraCalc, HelpExplainsInputOutputAndExitStatus) {
    const ProgramResult result = calc({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    // The help text must mention the expected header, the utilisation column, the --raw option and
    // the exit statuses.
    for (const char* topic :
         {"width,length,h1,h2,gamma,cu,c,phi,water,P,Q", "utilisation", "--raw", "Exit status"})
        EXPECT_NE(result.out.find(topic), std::string::npos) << topic;
}

} // namespace
} // namespace fundara::app
