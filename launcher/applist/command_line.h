#pragma once
// A command line is the program, then one blank or TAB, then the program's parameters.

#include "platform/base/types.h"

// Copies the command line into program and cuts it at its first blank or TAB; returns the
// program's length. No quoting and no skipping of leading blanks. program must be at least as
// large as the command line.
int ProgramFromCommandLine(LPCSTR commandLine, LPSTR program);
