/*
 * Asks stat, which follows links, for the file type, then access for the real user's permission.
 */
#include "platform/kernel/executable_file.h"

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool IsExecutableFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

} // namespace platform
