#include "launcher/buttons/launching.h"

#include <cstring>
#include <string>

#include "launcher/applist/app_data.h"
#include "launcher/applist/command_line.h"
#include "platform/shell/parameter_quoting.h"
#include "platform/shell/shell_execute.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/system.h"
#include "platform/user/cursor.h"

void LaunchApplication(const AppData& app, std::span<const std::string> droppedFiles)
{
    const HCURSOR previousCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));

    char commandLine[sizeof app.CommandLine];
    std::strcpy(commandLine, app.CommandLine);
    char program[sizeof commandLine];
    const auto programLength = static_cast<std::size_t>(ProgramFromCommandLine(commandLine, program));
    // Only the one blank or TAB after the program is skipped; the rest is passed as stored.
    char parameters[sizeof commandLine] = "";
    if (std::strlen(commandLine) > programLength)
        std::strcpy(parameters, commandLine + programLength + 1);
    char directory[sizeof app.WorkDir];
    std::strcpy(directory, app.WorkDir);

    const std::string parameterText =
        droppedFiles.empty() ? std::string(parameters) : platform::AppendParameters(parameters, droppedFiles);

    ShellExecute(nullptr, nullptr, program, parameterText.c_str(), directory, SW_SHOW);
    SetCursor(previousCursor);
}
