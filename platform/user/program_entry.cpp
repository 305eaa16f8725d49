#include "platform/user/program_entry.h"

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/kernel/instance_lock.h"
#include "platform/base/values/window_commands.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

std::string programPath(const char* argv0)
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length > 0)
        return std::string(path, static_cast<std::size_t>(length));
    return argv0 ? argv0 : "";
}

std::string baseName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int RunProgram(int argc, char** argv, const ProgramDescription& program)
{
    const std::string path = programPath(argc > 0 ? argv[0] : nullptr);
    const HINSTANCE instance = RegisterModule(ModuleDescription{path, program.resources});

    // Held for the whole run; the operating system frees it when the process ends.
    std::unique_ptr<InstanceLock> lock;
    HINSTANCE previousInstance = nullptr;
    if (program.instanceDetection == InstanceDetection::PerUserAndDisplay) {
        lock = std::make_unique<InstanceLock>(baseName(path));
        if (!lock->acquired())
            previousInstance = instance;
    }

    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    const int status = program.winMain(instance, previousInstance, commandLine.data(), SW_SHOWNORMAL);
    // What the program left open ends with it, while the host toolkit is still there to close it.
    for (HWND window : TopLevelWindows())
        DestroyWindow(window);
    return status;
}

} // namespace platform
