#pragma once
// A program as a command line names it: "/home/ann/my tools/run" -v.

#include <string>
#include <string_view>

namespace platform {

// The path, in double quotes when it holds a blank or TAB.
std::string QuotedProgram(std::string_view path);

} // namespace platform
