#include "platform/shell/shell_execute.h"

#include <cstdint>

#include "platform/base/text.h"
#include "platform/shell/parameter_splitting.h"
#include "platform/shell/program_start.h"

namespace {

HINSTANCE asInstance(UINT code) { return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(code)); }

LPCSTR orEmpty(LPCSTR text) { return text ? text : ""; }

} // namespace

HINSTANCE ShellExecute(HWND, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, int)
{
    if (operation && !platform::EqualsIgnoringCase(operation, "open"))
        return asInstance(SE_ERR_NOASSOC);
    return asInstance(platform::programStartSeam()(
        { orEmpty(file), platform::SplitParameters(orEmpty(parameters)), orEmpty(directory) }));
}
