#include "launcher/buttons/launching.h"

#include <string>

#include "launcher/applist/app_data.h"
#include "launcher/applist/command_line.h"
#include "launcher/buttons/app_button.h"
#include "platform/base/text_limits.h"
#include "platform/base/values/system.h"
#include "platform/base/values/window_commands.h"
#include "platform/shell/parameter_quoting.h"
#include "platform/shell/shell_execute.h"
#include "platform/shell/start_failure_report.h"
#include "platform/shell/start_origin.h"
#include "platform/user/cursor.h"

void LaunchApplication(const AppData& app, std::span<const std::string> droppedFiles)
{
    // The desktop shows the start, and any failure, under the button's title.
    const platform::StartOrigin origin(app.Button ? app.Button->GetHandle() : nullptr, std::string(app.Title));
    if (app.overlong && !app.overlong->startable()) {
        platform::ReportFailedStart(app.overlong->commandLine,
            "its command line or working directory in kelvane.ini is longer than "
                + std::to_string(platform::MaxPathLength) + " bytes, and it is not started cut");
        return;
    }
    const HCURSOR previousCursor = SetCursor(LoadCursor(nullptr, IDC_APPSTARTING));

    // The parameters are passed as stored, blanks at their start included.
    const auto parts = SplitCommandLine(app.CommandLine.view());
    const std::string program(parts.program);
    const std::string parameters(parts.parameters);
    const std::string directory(app.WorkDir.view());

    const std::string parameterText
        = droppedFiles.empty() ? parameters : platform::AppendParameters(parameters, droppedFiles);

    ShellExecute(nullptr, nullptr, program.c_str(), parameterText.c_str(), directory.c_str(), SW_SHOW);
    SetCursor(previousCursor);
}
