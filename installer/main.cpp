/*
 * Describes the program to platform::RunProgram, handing it WinMain, the embedded resources and
 * the command-line texts, and returns its result as the exit status.
 */
#include "installer/ardwick_resources.h"
#include "installer/win_main.h"
#include "platform/user/program_entry.h"
#include "program_version.h"

namespace {

// The summary spells out the names in InstalledFiles, so a change to that list needs one here too.
constexpr platform::CommandLineSyntax Syntax{
    .programName = "ardwick",
    .version = ProgramVersion,
    .summary = "Installs the Kelvane launcher: asks for a target directory (proposing the Windows directory)\n"
               "and copies kelvane and kelvane.hlp from the current directory into it, expanding files\n"
               "stored compressed.",
    .options = {},
    .epilogue = "The Windows directory is $WINDIR when set, else $XDG_CONFIG_HOME/kelvane (~/.config/kelvane).\n",
};

} // namespace

int main(int argc, char** argv)
{
    return platform::RunProgram(argc, argv,
        platform::ProgramDescription{.winMain = &WinMain, .resources = ArdwickResources(), .commandLine = Syntax});
}
