/*
 * Runs the built headless program with a script as its input and checks what it prints and how it
 * exits. The checks cover the tab-separated dump of the window and its controls, the figures after
 * Enter runs the calculation, and the error box a cleared length field raises. They also cover the
 * decimal separator taken from --locale, and a bad script that names its line on the error stream
 * with exit code 1. Each test starts a fresh process, so no state passes between tests.
 */
#include "tests/support/RunProgram.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace fundara::app {
namespace {

using fundara::testing::BuiltProgram;
using fundara::testing::ProgramResult;
using fundara::testing::RunProgram;

// Extra arguments go on the command line; by default there are none.
ProgramResult headless(const std::string& script, const std::vector<std::string>& arguments = {}) {
    return RunProgram(BuiltProgram("fundara-headless"), arguments, script);
}

// The dump line of a control, by its name.
std::string lineOf(const std::string& dump, const std::string& name) {
    // Matches only at a line's start and with the tab after the name, so "Label1" never finds
    // "Label14". Returns an empty string when no control has that name, which makes the find-based
    // checks fail instead of reading past the output.
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("control\t" + name + "\t", 0) == 0)
            return line;
    return "";
}

TEST(FundaraHeadless, DumpsTheWindowAsItOpens) {
    const ProgramResult result = headless("dump\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The first output line is the window itself: name, class, caption and rectangle.
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')),
              "window\tForm1\tTForm1\tFundara v.1.0\t348,138,606,602");
    EXPECT_EQ(lineOf(result.out, "width"),
              "control\twidth\tTAdvEdit\t306,27,49,21\t2.00\t0x000000\t0xE1FFFF\tvef");
    EXPECT_EQ(lineOf(result.out, "Label14"),
              "control\tLabel14\tTLabel\t174,395,4,13\t-\t0x000000\t0xC8D0D4\tve");
    // Only Label15's start and its colour field are checked, not the whole line.
    EXPECT_EQ(lineOf(result.out, "Label15").rfind("control\tLabel15\tTLabel\t238,395,4,13\t-\t", 0), 0u);
    EXPECT_NE(lineOf(result.out, "Label15").find("\t0x656565\t"), std::string::npos)
        << "dark grey from the start";
}

TEST(FundaraHeadless, CalculatesAndReportsFaultsLikeTheWindow) {
    const std::string script = "key Enter\n"
                               "echo --\n"
                               "dump\n"
                               "focus length\n"
                               "key Ctrl+A\n"
                               "key Delete\n"
                               "key Enter\n"
                               "echo --\n"
                               "dump\n"
                               "key Enter\n"
                               "dump\n";
    const ProgramResult result = headless(script);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Cutting at the first echoed "--" skips anything printed before the first calculation.
    const std::string afterRun = result.out.substr(result.out.find("--\n"));
    EXPECT_NE(lineOf(afterRun, "Label30").find("\t1233\t"), std::string::npos);
    EXPECT_NE(lineOf(afterRun, "Label33").find("\t2.90\t0x656565\t"), std::string::npos);
    // Searching from offset 3 steps over the "--" that opens afterRun and lands on the second
    // marker. Past it come the dumps taken after the cleared length made Calculate fail.
    const std::string withBox = afterRun.substr(afterRun.find("--\n", 3));
    EXPECT_NE(withBox.find("window\t-\t#32770\tFundara\t"), std::string::npos) << "the error box, on top";
    EXPECT_NE(withBox.find("Floating point division by zero."), std::string::npos);
}

TEST(FundaraHeadless, TheRegionalSeparatorComesFromTheCommandLine) {
    // The two values after --locale make a comma the decimal separator, so 2.00 shows as 2,00 and
    // 1.91 as 1,91.
    const ProgramResult result = headless("key Enter\ndump\n", {"--locale", ",", "."});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(lineOf(result.out, "width").find("\t2,00\t"), std::string::npos);
    EXPECT_NE(lineOf(result.out, "Label14").find("\t1,91\t"), std::string::npos);
}

TEST(FundaraHeadless, ABadScriptNamesItsLine) {
    struct Row {
        const char* script;
        const char* message;
    } rows[] = {
        {"dump\nfly 1 2\n", "line 2: unknown command 'fly'"},
        {"click 1\n", "line 1: 'click' takes 2 argument(s)"},
        {"key Hyper+A\n", "line 1: unknown modifier"},
        {"\n# a comment\nfocus nothing\n", "line 3: no field or button named 'nothing'"},
    };
    for (const Row& row : rows) {
        const ProgramResult result = headless(row.script);
        EXPECT_EQ(result.exitCode, 1) << row.script;
        EXPECT_NE(result.err.find(row.message), std::string::npos) << result.err;
    }
}

} // namespace
} // namespace fundara::app
