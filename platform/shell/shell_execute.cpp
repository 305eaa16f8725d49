/*
 * Carries one start from request to result code. The startup sequence is made before the seam is
 * called, so the code behind the seam can find it as the active one, and it is then closed
 * according to the result.
 */
#include "platform/shell/shell_execute.h"

#include <cstdint>
#include <string>

#include "platform/base/text.h"
#include "platform/shell/parameter_splitting.h"
#include "platform/shell/program_start.h"
#include "platform/shell/start_failure_report.h"
#include "platform/shell/start_origin.h"
#include "platform/shell/startup_sequence.h"
#include "platform/user/messages.h"

namespace {

HINSTANCE asInstance(UINT code) { return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(code)); }

LPCSTR orEmpty(LPCSTR text) { return text ? text : ""; }

// The name the desktop shows for a start: the origin's title, else the file's own name.
std::string startName(std::string_view file)
{
    if (const auto* origin = platform::StartOrigin::current())
        return origin->title();
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so "notes.txt" stays
    // whole while "/opt/x" gives "x".
    return std::string(file.substr(file.find_last_of("/\\") + 1));
}

} // namespace

HINSTANCE ShellExecute(HWND, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, int)
{
    // Announced with the time of the input being handled: the double-click, key or drop.
    platform::StartupSequence sequence(startName(orEmpty(file)), static_cast<DWORD>(GetMessageTime()));
    platform::StartResult result;
    if (operation && !platform::EqualsIgnoringCase(operation, "open"))
        result = {SE_ERR_NOASSOC, std::string("no operation \"") + operation + "\" for files"};
    else
        result = platform::programStartSeam()(
            {orEmpty(file), platform::SplitParameters(orEmpty(parameters)), orEmpty(directory)});
    // A refused operation also comes through here, so it is reported like a start that was tried
    // and failed.
    if (result.code <= 32) {
        sequence.fail();
        platform::ReportFailedStart(platform::CommandLineOf(orEmpty(file), orEmpty(parameters)), result.reason);
    } else {
        // Does nothing when the seam announced no start.
        sequence.succeed();
    }
    return asInstance(result.code);
}
