/*
 * Turns the call into a ProgramStart, hands it to the seam and returns the resulting code as an
 * HINSTANCE. An operation other than null or "open", in upper or lower case, never reaches the
 * seam. Codes up to 32 are also reported.
 */
#include "platform/shell/shell_execute.h"

#include <cstdint>
#include <string>

#include "platform/base/text.h"
#include "platform/shell/parameter_splitting.h"
#include "platform/shell/program_start.h"
#include "platform/shell/start_failure_report.h"

namespace {

HINSTANCE asInstance(UINT code) { return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(code)); }

// A std::string or string_view cannot be built from null, so null becomes empty text first.
LPCSTR orEmpty(LPCSTR text) { return text ? text : ""; }

} // namespace

HINSTANCE ShellExecute(HWND, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, int)
{
    platform::StartResult result;
    if (operation && !platform::EqualsIgnoringCase(operation, "open"))
        result = {SE_ERR_NOASSOC, std::string("no operation \"") + operation + "\" for files"};
    else
        result = platform::programStartSeam()(
            {orEmpty(file), platform::SplitParameters(orEmpty(parameters)), orEmpty(directory)});
    if (result.code <= 32)
        platform::ReportFailedStart(platform::CommandLineOf(orEmpty(file), orEmpty(parameters)), result.reason);
    return asInstance(result.code);
}
