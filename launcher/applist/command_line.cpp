#include "launcher/applist/command_line.h"

#include <cstring>

int ProgramFromCommandLine(LPCSTR commandLine, LPSTR program)
{
    // A move rather than a copy, so the command line may be cut in its own buffer.
    std::memmove(program, commandLine, std::strlen(commandLine) + 1);
    const auto length = std::strcspn(program, " \t");
    program[length] = '\0';
    return static_cast<int>(length);
}
