#pragma once
// A command line is the program, then one blank or TAB, then the program's parameters. A program
// whose path holds a blank is written in double quotes: "/home/ann/my tools/run" -v.

#include <string>
#include <string_view>

#include "platform/base/types.h"

struct CommandLineParts {
    std::string_view program;
    std::string_view parameters;
};

// A line that begins with a double quote which has a partner: the program is the text between
// the two, the parameters everything after the second. Any other line: the program ends at the
// first blank or TAB (no skipping of leading blanks), the parameters follow that one separator,
// and a lone leading quote is an ordinary character.
CommandLineParts SplitCommandLine(std::string_view commandLine);

// Writes the program part of the command line into program and returns its length. program must
// be at least as large as the command line; it may be the command line's own buffer.
int ProgramFromCommandLine(LPCSTR commandLine, LPSTR program);
