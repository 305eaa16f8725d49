/*
 * Takes a program from main() to its WinMain and back. RunProgram registers the module first,
 * since icon loading and option handlers need the instance handle. It answers the command line
 * before checking the display, so those answers need none, and takes the instance lock only once
 * the display is known. Each early exit returns its own status without reaching WinMain.
 */
#include "platform/user/program_entry.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/base/values/system.h"
#include "platform/base/values/window_commands.h"
#include "platform/host/application.h"
#include "platform/host/toolkit_start.h"
#include "platform/kernel/instance_lock.h"
#include "platform/kernel/module.h"
#include "platform/resources/builtin_icons.h"
#include "platform/resources/module_resources.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

std::string programPath(const char* argv0)
{
    char path[PATH_MAX];
    // When the system gives no path, argv[0] stands in, which may be a bare or relative name.
    if (GetModuleFileName(nullptr, path, sizeof path) > 0)
        return path;
    return argv0 ? argv0 : "";
}

std::string baseName(const std::string& path)
{
    // "/usr/bin/tool" gives "tool"; a path without a slash is returned whole.
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What the command line asks for when it asks for something other than running the program:
// the exit status; nothing when the program should run.
std::optional<int> answerCommandLine(HINSTANCE instance, const ParsedCommandLine& parsed,
    const CommandLineSyntax& syntax)
{
    using Action = ParsedCommandLine::Action;
    const std::string name(syntax.programName);
    switch (parsed.action) {
    case Action::ShowHelp: std::fputs(UsageText(syntax).c_str(), stdout); return 0;
    case Action::ShowVersion:
        // The precision limits printing to the version's own length, so its text need not end in a
        // null character.
        std::printf("%s %.*s\n", name.c_str(), static_cast<int>(syntax.version.size()), syntax.version.data());
        return 0;
    case Action::RunOption: return parsed.option->run(instance, parsed.value);
    case Action::Refuse:
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", name.c_str(), parsed.problem.c_str(),
            name.c_str());
        // Status 2 marks a bad command line, apart from the 1 returned for a display or lock
        // failure.
        return 2;
    case Action::Run: break;
    }
    return std::nullopt;
}

// The name the desktop knows the program's windows by: the command line's, else the product's in
// lower case, else the program file's.
std::string desktopName(const ProgramDescription& program, const std::string& fileName)
{
    if (program.commandLine)
        return std::string(program.commandLine->programName);
    if (program.productName.empty())
        return fileName;
    std::string name(program.productName);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

} // namespace

int RunProgram(int argc, char** argv, const ProgramDescription& program)
{
    const std::string path = programPath(argc > 0 ? argv[0] : nullptr);
    const HINSTANCE instance = RegisterModule(ModuleDescription{path, program.resources});
    const std::string name = baseName(path);
    host::SetProgramName(desktopName(program, name));
    // If no image can be loaded, the program goes on without setting an icon.
    const auto icon = program.icon ? LoadIconResourceImage(instance, program.icon) : BuiltinIconImage(IDI_APPLICATION);
    if (icon)
        host::SetProgramIcon(*icon);

    if (program.commandLine) {
        // Skips the program name and copes with an argc of 0: an argc of 3 gives two arguments
        // from argv[1], an argc of 0 an empty span.
        const std::span<const char* const> arguments(argv + (argc > 0 ? 1 : 0), argc > 0 ? argc - 1 : 0);
        const ParsedCommandLine parsed = ParseCommandLine(arguments, *program.commandLine);
        // Tests whether there is a status, not its value, so a 0 from --help also ends the run
        // here.
        if (const auto status = answerCommandLine(instance, parsed, *program.commandLine))
            return *status;
        host::SetToolkitArguments(parsed.toolkitArguments);
    }

    const host::DisplayCheck display = host::CheckDisplay();
    if (!display.usable) {
        // An empty name means that no display was named at all, as opposed to one that would not
        // open.
        if (display.name.empty())
            std::fprintf(stderr, "%s: no display to show on: DISPLAY is not set\n", name.c_str());
        else
            std::fprintf(stderr, "%s: cannot open display %s\n", name.c_str(), display.name.c_str());
        return 1;
    }

    // Held for the whole run; the operating system frees it when the process ends.
    std::unique_ptr<InstanceLock> lock;
    HINSTANCE previousInstance = nullptr;
    if (program.instanceDetection == InstanceDetection::PerUserAndDisplay) {
        // The lock is keyed by the program's file name and the display, not by the name given to
        // the desktop.
        lock = std::make_unique<InstanceLock>(name, display.name);
        if (lock->state() == InstanceLock::State::Refused) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), lock->problem().c_str());
            return 1;
        }
        if (lock->state() == InstanceLock::State::HeldElsewhere) {
            // A second start still runs. WinMain gets this process's own handle as a non-null sign
            // that another instance exists; it does not lead to that instance.
            previousInstance = instance;
            std::fprintf(stderr, "%.*s already runs on display %s\n", static_cast<int>(program.productName.size()),
                program.productName.data(), display.name.c_str());
        }
    }

    // Rebuilds one string from every argument after the program name, the toolkit's included. No
    // quotes are added, so "a b" and "c" arrive as "a b c".
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    // The buffer is writable and lives until RunProgram returns. The status is kept while the
    // remaining windows are destroyed.
    const int status = program.winMain(instance, previousInstance, commandLine.data(), SW_SHOWNORMAL);
    // What the program left open ends with it, while the host toolkit is still there to close it.
    for (HWND window : TopLevelWindows())
        DestroyWindow(window);
    return status;
}

} // namespace platform
