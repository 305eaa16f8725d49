#include "platform/kernel/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

// The display's name made safe for a file name.
std::string fileNamePart(const std::string& displayName)
{
    std::string name = displayName.empty() ? "none" : displayName;
    for (char& c : name)
        if (c == '/' || c == ':')
            c = '_';
    return name;
}

std::string lockDirectory()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return runtime;
    return "/tmp";
}

} // namespace

InstanceLock::InstanceLock(const std::string& programName, const std::string& displayName)
{
    const std::string path = lockDirectory() + "/" + programName + "-" + std::to_string(getuid()) + "-"
        + fileNamePart(displayName) + ".lock";
    descriptor_ = UniqueFd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    // Without a lock file no instance can be detected; the program then runs as the first one.
    acquired_ = !descriptor_ || flock(descriptor_.get(), LOCK_EX | LOCK_NB) == 0;
}

} // namespace platform
