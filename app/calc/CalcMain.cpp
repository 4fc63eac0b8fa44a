// fundara-calc: the figures of the main window for many footings at once, as CSV.
#include "app/calc/CaseTable.h"
#include "app/calc/InputError.h"
#include "app/calc/ResultWriter.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace fundara::app::calc;

// A table that holds fault rows still counts as written and exits with 0; only unreadable input or
// bad arguments give these.
constexpr int exitInputError = 1;
constexpr int exitUsageError = 2;

// Printed verbatim by --help, which exits 0 without looking at any later argument.
constexpr const char* helpText = R"(Usage: fundara-calc [--raw] [FILE]

Computes, for every footing case in FILE (or standard input when FILE is absent or "-"),
the figures the Fundara window shows: Vd, Rd and the equivalent overall factor of safety
of DA-1,1, DA-1,2, DA-2 and DA-3, undrained and drained.

Input: CSV. The first line names the eleven inputs, in any order:
    width,length,h1,h2,gamma,cu,c,phi,water,P,Q
(B, L, h1, h2 in m; gamma in kN/m3; cu and c in kPa; phi in degrees; water, the depth of
the water table below ground, in m; P and Q the permanent and variable actions). An extra
column "case" names each case; without it cases are numbered from 1. Then one case per
line, "." as the decimal point. Blank lines are skipped.

Output: CSV on standard output with the header
    case,condition,approach,Vd,Rd,FS,passes,utilisation,message
and one row per cell in the order the window's Calculate command fills them: undrained
DA-1,2, DA-1,1, DA-2, DA-3, then drained in the same order. Vd and Rd have no decimals,
FS two, as the window shows them; passes is "yes" when FS > 1; utilisation is Vd/Rd with
two decimals (the Eurocode check is met when it is at most 1.00), empty when Rd <= 0.

An arithmetic fault (for example L = 0) stops that case where the window would stop: the
cells reached are written (a cell whose FS faults keeps its Vd, Rd and utilisation), then
one row with condition "fault", the faulting cell's approach and the error message. The
next case goes on.

Options:
    --raw    figures as shortest round-trip numbers instead of the window's text
    --help   this text

Exit status: 0 when the table was written (faults included), 1 on bad input (reported on
standard error with its line and column; no table is written), 2 on a usage error.
)";

// file stays empty for standard input; a lone "-" is stored as the file name and readAll then
// reads standard input.
struct Options {
    bool raw = false;
    std::optional<std::string> file;
};

// Reports a command-line problem on standard error and gives the usage status for main to return.
int usageError(const std::string& problem) {
    std::cerr << "fundara-calc: " << problem << "\nTry 'fundara-calc --help'.\n";
    return exitUsageError;
}

// Reads the whole input into memory; a named file is opened in binary mode so CRLF line ends reach
// CsvReader unchanged. Answers nullopt only when a named file cannot be opened.
std::optional<std::string> readAll(const std::optional<std::string>& file) {
    if (!file || *file == "-")
        return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    std::ifstream in(*file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help") {
            std::cout << helpText;
            return 0;
        }
        // A lone "-" has size 1, so it is not an option and is taken as the file; any longer word
        // starting with "-" other than --raw is rejected.
        if (argument == "--raw")
            options.raw = true;
        else if (argument.size() > 1 && argument[0] == '-')
            return usageError("unknown option '" + argument + "'");
        else if (options.file)
            return usageError("one input file at most");
        else
            options.file = argument;
    }

    const std::optional<std::string> text = readAll(options.file);
    // readAll fails only for a named file, so options.file holds a value here.
    if (!text)
        return usageError("cannot read '" + *options.file + "'");

    std::vector<FootingCaseRow> cases;
    // The whole table is parsed before anything is written, so bad input leaves standard output
    // empty and exits 1 with the line and column on standard error.
    try {
        cases = ReadCaseTable(*text);
    } catch (const InputError& error) {
        std::cerr << "fundara-calc: " << options.file.value_or("standard input") << ": " << error.what()
                  << '\n';
        return exitInputError;
    }

    // WriteCase catches arithmetic faults itself, so a faulting case writes its fault row and the
    // loop goes on to the next case.
    ResultWriter writer(std::cout, options.raw ? FigureStyle::Raw : FigureStyle::Display);
    writer.WriteHeader();
    for (const FootingCaseRow& row : cases)
        writer.WriteCase(row);
    return 0;
}
