#pragma once
// Runs a real program file as a child process, as a user would from a terminal, and keeps what
// it wrote and how it ended.

#include <string>
#include <vector>

namespace test {

struct ProgramResult {
    int status = -1; // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

// Runs program with arguments, in the test's environment changed by environment: "NAME=VALUE"
// sets a variable, a bare "NAME" removes it. Waits for the program to end.
ProgramResult RunProgramFile(const std::string& program, const std::vector<std::string>& arguments,
    const std::vector<std::string>& environment = {});

} // namespace test
