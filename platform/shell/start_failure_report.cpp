#include "platform/shell/start_failure_report.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/host/desktop_notification.h"
#include "platform/shell/parameter_quoting.h"
#include "platform/shell/start_origin.h"

namespace platform {
namespace {

// Only the launcher starts programs: its notices carry its name, icon and desktop entry.
void showNotice(const FailedStartNotice& notice)
{
    host::ShowDesktopNotification(reinterpret_cast<std::uintptr_t>(notice.origin),
        {.appName = "Kelvane",
            .desktopEntry = "kelvane",
            .icon = "kelvane",
            .summary = "Could Not Start " + notice.title,
            .body = notice.reason});
}

} // namespace

std::string CommandLineOf(std::string_view file, std::string_view parameters)
{
    std::string line = QuotedProgram(file);
    if (!parameters.empty() && parameters.front() != ' ' && parameters.front() != '\t')
        line += ' ';
    return line.append(parameters);
}

Seam<void(const FailedStartNotice&)>& failedStartNoticeSeam()
{
    static Seam<void(const FailedStartNotice&)> seam(showNotice);
    return seam;
}

void ReportFailedStart(std::string_view commandLine, std::string_view reason)
{
    std::string line = program_invocation_short_name;
    line.append(": cannot start ").append(commandLine).append(": ").append(reason);
    // A line break in the command line would split the report; it shows as \n or \r.
    for (auto at = line.find_first_of("\n\r"); at != std::string::npos; at = line.find_first_of("\n\r", at + 2))
        line.replace(at, 1, line[at] == '\n' ? "\\n" : "\\r");
    line += '\n';
    // One write, so reports of starts from several threads never mix.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);

    const StartOrigin* origin = StartOrigin::current();
    failedStartNoticeSeam()({origin ? origin->window() : nullptr, origin ? origin->title() : std::string(commandLine),
        std::string(reason)});
}

} // namespace platform
