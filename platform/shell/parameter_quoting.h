#pragma once
// The way back from arguments to a parameter text: what SplitParameters splits into exactly the
// given arguments, so that a program can be handed arguments that hold blanks, quotes or any
// other character, literally; and a program path as a command line names it.

#include <span>
#include <string>
#include <string_view>

namespace platform {

// Each argument as one word, in order: single-quoted, with a single quote inside written as a
// double-quoted one.
std::string QuoteParameters(std::span<const std::string> arguments);

// A parameter text that splits into the arguments of parameters followed by the given ones.
std::string AppendParameters(std::string_view parameters, std::span<const std::string> arguments);

// A program as a command line names it: "/home/ann/my tools/run" -v. The path, in double
// quotes when it holds a blank or TAB.
std::string QuotedProgram(std::string_view path);

} // namespace platform
