#pragma once
// The program entry: a program's main() hands over to its WinMain through this.

#include <optional>
#include <span>
#include <string_view>

#include "platform/base/types.h"
#include "platform/kernel/module.h"
#include "platform/user/command_line_options.h"

namespace platform {

using WinMainFunction = int (*)(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);

// Window classes are not shared between processes here, so a previous instance is reported
// only to programs that ask for detection.
enum class InstanceDetection { None, PerUserAndDisplay };

struct ProgramDescription {
    WinMainFunction winMain;
    std::span<const EmbeddedFile> resources;
    InstanceDetection instanceDetection = InstanceDetection::None;
    // The options the program answers; without it the whole command line goes to WinMain.
    std::optional<CommandLineSyntax> commandLine = std::nullopt;
    // Named in the line a second start writes to stderr ("Kelvane already runs on display :0").
    std::string_view productName = {};
    // The icon resource that task lists and window switchers show for the program's windows;
    // the system's application icon when null.
    LPCSTR icon = nullptr;
};

// Registers the program's module and reads its command line (--help, --version and the
// program's options answer without a display). The program's windows carry its name (the
// command line's, else the product's, else its file's) as their class, and its icon. Then checks
// that the display can be opened (status 1 and a one-line message when not), detects a previous
// instance (status 1 and a one-line message when its lock cannot be trusted), and runs WinMain
// with the command line and the normal show command. Returns WinMain's status.
int RunProgram(int argc, char** argv, const ProgramDescription& program);

} // namespace platform
