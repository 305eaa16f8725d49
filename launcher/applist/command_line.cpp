#include "launcher/applist/command_line.h"

#include <cstring>

CommandLineParts SplitCommandLine(std::string_view commandLine)
{
    if (commandLine.starts_with('"')) {
        if (const auto closing = commandLine.find('"', 1); closing != std::string_view::npos)
            return {commandLine.substr(1, closing - 1), commandLine.substr(closing + 1)};
    }
    const auto separator = commandLine.find_first_of(" \t");
    if (separator == std::string_view::npos)
        return {commandLine, {}};
    return {commandLine.substr(0, separator), commandLine.substr(separator + 1)};
}

int ProgramFromCommandLine(LPCSTR commandLine, LPSTR program)
{
    const auto parts = SplitCommandLine(commandLine);
    // A move rather than a copy, so the command line may be cut in its own buffer.
    std::memmove(program, parts.program.data(), parts.program.size());
    program[parts.program.size()] = '\0';
    return static_cast<int>(parts.program.size());
}
