#pragma once

#include <string>
#include <vector>

namespace fundara::testing {

struct ProgramResult {
    int exitCode = -1; // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Runs a program of the build with the given arguments and standard input, and waits for it.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input = "");

// The path of an executable of the build under test.
std::string BuiltProgram(const std::string& name);

} // namespace fundara::testing
