#include "installer/staging_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "platform/kernel/leftover_files.h"

namespace ardwick {

std::optional<StagingFile> StagingFile::createBeside(const std::string& target)
{
    const auto nameStart = target.find_last_of('/') + 1;
    const std::string directory = nameStart == 0 ? "." : target.substr(0, nameStart);
    platform::RemoveLeftoversOfGoneProcesses(directory, stagingNamePrefix);
    std::string path = target.substr(0, nameStart) + platform::LeftoverNameStart(stagingNamePrefix)
        + target.substr(nameStart) + ".XXXXXX";
    platform::UniqueFd descriptor(::mkostemp(path.data(), O_CLOEXEC));
    if (!descriptor)
        return std::nullopt;
    return StagingFile(std::move(descriptor), std::move(path), target);
}

StagingFile::StagingFile(platform::UniqueFd descriptor, std::string path, std::string target)
    : descriptor_(std::move(descriptor)),
      path_(std::move(path)),
      target_(std::move(target)),
      interruptCleanup_(std::make_unique<InterruptCleanup>(path_))
{
}

StagingFile::StagingFile(StagingFile&& other) noexcept
    : descriptor_(std::move(other.descriptor_)),
      path_(std::exchange(other.path_, std::string())),
      target_(std::move(other.target_)),
      interruptCleanup_(std::move(other.interruptCleanup_))
{
}

StagingFile::~StagingFile()
{
    if (!path_.empty())
        std::remove(path_.c_str());
}

bool StagingFile::givePermissions(mode_t permissions)
{
    struct stat status {};
    if (::fchmod(descriptor_.get(), permissions) != 0 || ::fstat(descriptor_.get(), &status) != 0)
        return false;
    // Some file systems (FAT, for one) take the change without an error and keep their own bits.
    errno = 0;
    return (status.st_mode & 07777) == permissions;
}

bool StagingFile::replaceTarget()
{
    if (::fsync(descriptor_.get()) != 0 || std::rename(path_.c_str(), target_.c_str()) != 0)
        return false;
    // The cleanup stays armed until after the rename: a signal in between finds no file to remove.
    path_.clear();
    interruptCleanup_.reset();
    return true;
}

} // namespace ardwick
