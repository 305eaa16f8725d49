#include "platform/kernel/profile_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include "platform/base/descriptor_io.h"
#include "platform/kernel/leftover_files.h"

namespace platform {
namespace {

constexpr std::size_t smallestReservation = std::size_t{16} * 1024;
constexpr int namingAttempts = 100;

std::string directoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // "/a.ini" has its slash at 0, where substr would give an empty path, so the root is named
    // outright; "/etc/a.ini" gives "/etc".
    return slash == 0 ? "/" : path.substr(0, slash);
}

void syncDirectory(const std::string& directory)
{
    // The rename is already visible; syncing the directory only makes it durable, so a failure
    // here changes nothing the caller could act on.
    if (const UniqueFd descriptor(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); descriptor)
        ::fsync(descriptor.get());
}

std::string fileNameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string freshName(const std::string& target)
{
    // Counts across all targets and rises on each call, so a retry after EEXIST tries another
    // name.
    static unsigned counter = 0;
    return directoryOf(target) + "/" + LeftoverNameStart(ProfileReplacement::temporaryNamePrefix(target))
        + std::to_string(++counter);
}

} // namespace

std::optional<ProfileReplacement> ProfileReplacement::create(const std::string& target)
{
    // O_EXCL is left out because with O_TMPFILE it would bar commit from linking the file to a
    // name later.
    UniqueFd unnamed(::open(directoryOf(target).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
    if (unnamed)
        return ProfileReplacement(std::move(unnamed), target, {});
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return std::nullopt;
    for (int attempt = 0; attempt < namingAttempts; ++attempt) {
        auto name = freshName(target);
        UniqueFd named(::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (named)
            return ProfileReplacement(std::move(named), target, std::move(name));
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

std::string ProfileReplacement::temporaryNamePrefix(const std::string& target) { return fileNameOf(target) + ".new-"; }

ProfileReplacement::ProfileReplacement(UniqueFd descriptor, std::string target, std::string temporaryName)
    : descriptor_(std::move(descriptor)), target_(std::move(target)), temporaryName_(std::move(temporaryName))
{
}

ProfileReplacement::ProfileReplacement(ProfileReplacement&& other) noexcept
    : descriptor_(std::move(other.descriptor_)),
      target_(std::move(other.target_)),
      temporaryName_(std::exchange(other.temporaryName_, {})),
      reserved_(other.reserved_)
{
}

ProfileReplacement& ProfileReplacement::operator=(ProfileReplacement&& other) noexcept
{
    if (this != &other) {
        release();
        descriptor_ = std::move(other.descriptor_);
        target_ = std::move(other.target_);
        // A moved-from string need not be empty; a name left in other would make its destructor
        // unlink the file now held here.
        temporaryName_ = std::exchange(other.temporaryName_, {});
        reserved_ = other.reserved_;
    }
    return *this;
}

ProfileReplacement::~ProfileReplacement() { release(); }

void ProfileReplacement::release()
{
    descriptor_ = UniqueFd();
    if (!temporaryName_.empty())
        ::unlink(std::exchange(temporaryName_, {}).c_str());
}

bool ProfileReplacement::reserve(std::size_t size, std::size_t expectedSize)
{
    if (size <= reserved_)
        return true;
    // Room grows by half each time, so a burst of n changes asks the disk only about log n times
    // and leaves little to give back at the end; when that much does not fit, exactly what is
    // needed may still.
    const auto generous = std::max({size, expectedSize, reserved_ + reserved_ / 2, smallestReservation});
    int refusal = 0;
    // With 16384 reserved, size 20000 and expectedSize 0, this tries 24576 first, then 20000.
    for (const auto candidate : {generous, size}) {
        refusal = ::posix_fallocate(descriptor_.get(), 0, static_cast<off_t>(candidate));
        if (refusal == 0) {
            reserved_ = candidate;
            return true;
        }
    }
    // posix_fallocate returns its error instead of setting errno, which callers read.
    errno = refusal;
    return false;
}

std::optional<ProfileDiskState> ProfileReplacement::commit(std::string_view text, std::optional<mode_t> mode)
{
    // Reserving also lengthened the file, so without the cut 20000 bytes of text in 24576 reserved
    // would end in 4576 zero bytes.
    if (!WriteBlockAt(descriptor_.get(), text.data(), text.size(), 0)
        || ::ftruncate(descriptor_.get(), static_cast<off_t>(text.size())) != 0)
        return std::nullopt;
    // The mask drops file type bits: 0100644 becomes 0644.
    if (mode && ::fchmod(descriptor_.get(), *mode & 07777) != 0)
        return std::nullopt;
    struct stat status {};
    if (::fsync(descriptor_.get()) != 0 || ::fstat(descriptor_.get(), &status) != 0)
        return std::nullopt;
    if (temporaryName_.empty()) {
        const auto self = "/proc/self/fd/" + std::to_string(descriptor_.get());
        for (int attempt = 0; attempt < namingAttempts && temporaryName_.empty(); ++attempt) {
            auto name = freshName(target_);
            // linkat never replaces an existing file, hence the temporary name and the rename
            // after it. AT_SYMLINK_FOLLOW links the open file, not the /proc symlink.
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                temporaryName_ = std::move(name);
            else if (errno != EEXIST)
                return std::nullopt;
        }
        if (temporaryName_.empty())
            return std::nullopt;
    }
    if (::rename(temporaryName_.c_str(), target_.c_str()) != 0)
        return std::nullopt;
    // Cleared before release, which would otherwise unlink a name this object no longer owns.
    temporaryName_.clear();
    syncDirectory(directoryOf(target_));
    release();
    return ProfileDiskState::of(status);
}

} // namespace platform
