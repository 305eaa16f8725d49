#include "platform/kernel/file_replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/kernel/leftover_files.h"

namespace platform {
namespace {

// The end of target's chain of symbolic links (a dotfile manager's), whose file is the one
// replaced, so that every link stays.
std::string endOfLinks(const std::string& target)
{
    constexpr int mostLinks = 40; // as the kernel's own limit on a chain of links
    std::filesystem::path path(target);
    for (int link = 0; link < mostLinks; ++link) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)))
            break;
        const auto next = std::filesystem::read_symlink(path, error);
        if (error)
            break;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path.string();
}

std::string directoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// How the hidden names of target's new versions start; the process ID, '-' and a number follow.
std::string stagingPrefix(const std::string& target) { return "." + fileNameOf(target) + ".new-"; }

std::string freshStagingPath(const std::string& directory, const std::string& target)
{
    static std::atomic<unsigned> counter = 0;
    return directory + "/" + LeftoverNameStart(stagingPrefix(target)) + std::to_string(++counter);
}

constexpr int namingAttempts = 100;

void syncDirectory(const std::string& directory)
{
    // The rename is already visible; syncing the directory only makes it durable, so a failure
    // here changes nothing the caller could act on.
    if (const UniqueFd descriptor(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); descriptor)
        ::fsync(descriptor.get());
}

} // namespace

FileReplacement::FileReplacement(const std::string& target)
    : target_(endOfLinks(target)), directory_(directoryOf(target_))
{
    if (!checkTarget())
        return;
    RemoveLeftoversOfGoneProcesses(directory_, stagingPrefix(target_));
    descriptor_ = UniqueFd(::open(directory_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (descriptor_)
        return;
    // EOPNOTSUPP: the file system makes no unnamed files; EISDIR or EINVAL: the kernel knows no
    // O_TMPFILE. The new version then has a name from the start.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        fail(errno);
        return;
    }
    for (int attempt = 0; attempt < namingAttempts; ++attempt) {
        auto path = freshStagingPath(directory_, target_);
        descriptor_ = UniqueFd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (descriptor_) {
            stagingPath_ = std::move(path);
            return;
        }
        if (errno != EEXIST)
            break;
    }
    fail(errno);
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : target_(std::move(other.target_)),
      directory_(std::move(other.directory_)),
      descriptor_(std::move(other.descriptor_)),
      stagingPath_(std::exchange(other.stagingPath_, {})),
      error_(other.error_),
      reason_(std::move(other.reason_))
{
}

FileReplacement::~FileReplacement() { drop(); }

bool FileReplacement::fail(int error, std::string reason)
{
    error_ = error;
    reason_ = reason.empty() ? std::strerror(error) : std::move(reason);
    drop();
    return false;
}

void FileReplacement::drop()
{
    descriptor_ = UniqueFd();
    if (!stagingPath_.empty())
        ::unlink(std::exchange(stagingPath_, {}).c_str());
}

bool FileReplacement::checkTarget()
{
    struct stat status {};
    if (::stat(target_.c_str(), &status) != 0)
        return true; // a new file, or a path whose directory the open then finds wanting
    if (S_ISDIR(status.st_mode))
        return fail(EISDIR, fileNameOf(target_) + " is a directory");
    if (!S_ISREG(status.st_mode))
        return fail(EINVAL, fileNameOf(target_) + " is not a regular file");
    // Root may write anything; a file its owner cannot write is kept all the same, as the
    // owner's way of saying that it must not change.
    if ((status.st_mode & S_IWUSR) == 0)
        return fail(EACCES, fileNameOf(target_) + " is read-only");
    return true;
}

bool FileReplacement::giveName()
{
    const auto self = "/proc/self/fd/" + std::to_string(descriptor_.get());
    for (int attempt = 0; attempt < namingAttempts; ++attempt) {
        auto path = freshStagingPath(directory_, target_);
        bool linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
        // Without /proc, the descriptor itself (which needs CAP_DAC_READ_SEARCH).
        if (!linked && errno == ENOENT)
            linked = ::linkat(descriptor_.get(), "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
        if (linked) {
            stagingPath_ = std::move(path);
            return true;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    return fail(EEXIST);
}

std::optional<struct stat> FileReplacement::commit(std::optional<mode_t> mode)
{
    if (!descriptor_) {
        if (error_ == 0)
            fail(EBADF);
        return std::nullopt;
    }
    if (!checkTarget())
        return std::nullopt;
    struct stat status {};
    if ((mode && ::fchmod(descriptor_.get(), *mode & 07777) != 0) || ::fsync(descriptor_.get()) != 0
        || ::fstat(descriptor_.get(), &status) != 0) {
        fail(errno);
        return std::nullopt;
    }
    if (stagingPath_.empty() && !giveName())
        return std::nullopt;
    if (::rename(stagingPath_.c_str(), target_.c_str()) != 0) {
        fail(errno);
        return std::nullopt;
    }
    stagingPath_.clear();
    descriptor_ = UniqueFd();
    syncDirectory(directory_);
    return status;
}

} // namespace platform
