#include "installer/staging_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace ardwick {

StagingFile::StagingFile(const std::string& target) : replacement_(target)
{
    if (replacement_ && !replacement_.stagingPath().empty())
        interruptCleanup_ = std::make_unique<InterruptCleanup>(replacement_.stagingPath());
}

bool StagingFile::fail(std::string reason)
{
    reason_ = std::move(reason);
    return false;
}

bool StagingFile::replaceTarget(mode_t permissions)
{
    struct stat status {};
    if (::fchmod(descriptor(), permissions) != 0 || ::fstat(descriptor(), &status) != 0)
        return fail(std::string("cannot give the copy its permissions: ") + std::strerror(errno));
    // Some file systems (FAT, for one) take the change without an error and keep their own bits.
    if ((status.st_mode & 07777) != permissions) {
        char modes[64];
        std::snprintf(modes, sizeof modes, "the file system keeps mode %04o, not %04o",
            static_cast<unsigned>(status.st_mode & 07777), static_cast<unsigned>(permissions));
        return fail(modes);
    }
    const bool replaced = replacement_.commit(permissions).has_value();
    interruptCleanup_.reset();
    if (!replaced)
        reason_ = "cannot put the copy in place: " + replacement_.reason();
    return replaced;
}

} // namespace ardwick
