/*
 * Hands the process's arguments to platform::RunProgram with a description of the launcher: its
 * WinMain, resources, command-line syntax, product name and icon. The autostart option is bound to
 * SetAutostart, which takes the on or off word and returns an exit status.
 */
#include <array>

#include "launcher/resources/kelvane_resources.h"
#include "launcher/shell/autostart.h"
#include "launcher/shell/kelvane.h"
#include "launcher/shell/program_state.h"
#include "platform/user/program_entry.h"
#include "program_version.h"

namespace {

// The array's count must match its entries: too small does not compile, too large adds an empty
// option.
constexpr std::array<platform::ProgramOption, 1> Options{{
    {"autostart", "on|off", "start Kelvane when you log in, or no longer", &SetAutostart},
}};

constexpr platform::CommandLineSyntax Syntax{
    .programName = "kelvane",
    .version = ProgramVersion,
    .summary = "A desktop program launcher: every application in its list is a small button on the desktop.\n"
               "F2 brings up the manager, which adds, changes and removes applications.",
    .options = Options,
    .epilogue = "The list lives in kelvane.ini in $WINDIR when set, else in $XDG_CONFIG_HOME/kelvane\n"
                "(~/.config/kelvane). Kelvane needs an X11 desktop (on Wayland, XWayland).\n",
};

} // namespace

int main(int argc, char** argv)
{
    // Designated initializers must keep the order in which ProgramDescription declares its
    // members.
    return platform::RunProgram(argc, argv,
        platform::ProgramDescription{.winMain = &WinMain,
            .resources = KelvaneResources(),
            .instanceDetection = platform::InstanceDetection::PerUserAndDisplay,
            .commandLine = Syntax,
            .productName = ProductName,
            .icon = "ICON_1"});
}
