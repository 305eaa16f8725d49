#pragma once
// A program's command line in GNU style: --help, --version, the program's own options, and the
// host toolkit's standard options (-display NAME, -platform NAME, ...), which are passed on to
// the toolkit.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace platform {

// An option of the program's own, --NAME VALUE or --NAME=VALUE, run instead of the program.
struct ProgramOption {
    std::string_view name;                                  // without the dashes
    std::string_view choices;                               // the values it takes, separated by '|' ("on|off")
    std::string_view description;                           // one line for --help
    int (*run)(HINSTANCE instance, std::string_view value); // returns the exit status
};

struct CommandLineSyntax {
    std::string_view programName; // as typed ("kelvane")
    std::string_view version;
    std::string_view summary; // what the program is, for --help
    std::span<const ProgramOption> options;
    std::string_view epilogue; // further lines for --help (files, environment)
};

struct ParsedCommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, RunOption, Refuse };
    Action action = Action::Run;
    const ProgramOption* option = nullptr; // RunOption: the option and its value
    std::string value;
    std::string problem; // Refuse: what is wrong, in one line
    std::vector<std::string> toolkitArguments;
};

// Reads the arguments after the program's name. Refuses unknown options and any argument that
// is not an option; stops at the first --help or --version.
ParsedCommandLine ParseCommandLine(std::span<const char* const> arguments, const CommandLineSyntax& syntax);

// The text --help prints.
std::string UsageText(const CommandLineSyntax& syntax);

} // namespace platform
