#include "installer/staging_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/base/unique_fd.h"

namespace ardwick {

std::optional<StagingFile> StagingFile::CreateBeside(const std::string& target)
{
    const auto nameStart = target.find_last_of('/') + 1;
    std::string path = target.substr(0, nameStart) + "." + target.substr(nameStart) + ".XXXXXX";
    if (!platform::UniqueFd(::mkstemp(path.data())))
        return std::nullopt;
    return StagingFile(std::move(path), target);
}

StagingFile::StagingFile(std::string path, std::string target) : path_(std::move(path)), target_(std::move(target)) {}

StagingFile::StagingFile(StagingFile&& other) noexcept
    : path_(std::exchange(other.path_, std::string())), target_(std::move(other.target_))
{
}

StagingFile::~StagingFile()
{
    if (!path_.empty())
        std::remove(path_.c_str());
}

bool StagingFile::ReplaceTarget(mode_t permissions)
{
    if (::chmod(path_.c_str(), permissions) != 0 || std::rename(path_.c_str(), target_.c_str()) != 0)
        return false;
    path_.clear();
    return true;
}

} // namespace ardwick
