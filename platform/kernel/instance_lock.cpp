/*
 * Picks a lock directory, opens and checks it, opens the lock file relative to that descriptor,
 * checks the file, and finally takes a non-blocking flock on it. The state starts as Acquired and
 * changes only on a definite finding, so other errors along the way let the program run as the
 * first instance. The file's existence means nothing by itself; only the flock counts, and it
 * lasts while the descriptor stays open.
 */
#include "platform/kernel/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

bool allDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The name made safe for a file name.
std::string fileNamePart(std::string name)
{
    // A slash would make openat look in a subdirectory. Display ":0" contributes "_0".
    for (char& c : name)
        if (c == '/' || c == ':' || c == '\0')
            c = '_';
    return name;
}

std::string hostName()
{
    // The zeroed last byte is kept from gethostname, so a truncated name still ends in a null.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || !*name)
        return "localhost";
    return name;
}

struct LockDirectory {
    std::string path;
    bool ours = false; // made for the program, so it may be neither a link nor missing
};

// The cache directory's base: $XDG_CACHE_HOME when it is an absolute path, else ~/.cache.
std::optional<std::string> cacheHome()
{
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return cache;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.cache";
    return std::nullopt;
}

std::optional<LockDirectory> lockDirectory(const std::string& programName)
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return LockDirectory{runtime, false};
    const auto cache = cacheHome();
    if (!cache)
        return std::nullopt;
    std::error_code ignored;
    // A failure here needs no handling, because opening the directory in the constructor then
    // fails too.
    std::filesystem::create_directories(*cache, ignored);
    const std::string path = *cache + "/" + programName;
    ::mkdir(path.c_str(), 0700);
    return LockDirectory{path, true};
}

// Why a directory or file found there cannot be trusted with the lock, if it cannot.
std::optional<std::string> untrusted(const struct stat& status, bool directory)
{
    // Takes a status from fstat on an open descriptor, so the verdict concerns the very object in
    // use, whatever the path names later.
    if (directory ? !S_ISDIR(status.st_mode) : !S_ISREG(status.st_mode))
        return directory ? "is not a directory" : "is not a regular file";
    if (status.st_uid != ::getuid())
        return "belongs to another user";
    if (directory && (status.st_mode & (S_IWGRP | S_IWOTH)))
        return "may be written by other users";
    return std::nullopt;
}

} // namespace

std::string CanonicalDisplayName(const std::string& displayName)
{
    const auto colon = displayName.rfind(':');
    // No display number, or a DECnet name ("host::0"), which is left alone.
    if (colon == std::string::npos || (colon > 0 && displayName[colon - 1] == ':'))
        return displayName;
    std::string_view host = std::string_view(displayName).substr(0, colon);
    const std::string_view rest = std::string_view(displayName).substr(colon + 1);
    const auto dot = rest.find('.');
    const std::string_view number = rest.substr(0, dot);
    if (!allDigits(number) || (dot != std::string_view::npos && !allDigits(rest.substr(dot + 1))))
        return displayName;
    if (host == "unix" || host == "unix/")
        host = {};
    // Converting to a number drops leading zeros: "unix:06.1" splits into host "unix", number "06"
    // and screen "1", and gives ":6".
    return std::string(host) + ":" + std::to_string(std::strtoul(std::string(number).c_str(), nullptr, 10));
}

InstanceLock::InstanceLock(const std::string& programName, const std::string& displayName)
{
    // Without a place for the lock no instance can be detected; the program then runs as the first.
    const auto directory = lockDirectory(programName);
    if (!directory)
        return;
    // O_NOFOLLOW applies only to the program's own directory; a runtime directory from the
    // environment may be reached through a link.
    const UniqueFd directoryDescriptor(
        ::open(directory->path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (directory->ours ? O_NOFOLLOW : 0)));
    struct stat status {};
    if (!directoryDescriptor) {
        if (errno == ENOTDIR || errno == ELOOP) {
            state_ = State::Refused;
            problem_ = "the lock directory " + directory->path + " is not a directory";
        }
        return;
    }
    if (::fstat(directoryDescriptor.get(), &status) != 0)
        return;
    if (const auto reason = untrusted(status, true)) {
        state_ = State::Refused;
        problem_ = "the lock directory " + directory->path + " " + *reason;
        return;
    }

    const std::string name = fileNamePart(programName + "-" + hostName() + "-"
        + (displayName.empty() ? std::string("none") : CanonicalDisplayName(displayName)) + ".lock");
    const std::string path = directory->path + "/" + name;
    // Going through the checked descriptor keeps a directory renamed or swapped meanwhile from
    // redirecting the open. O_CLOEXEC matters for the lock as well: a program started by exec
    // would otherwise inherit the descriptor and keep the lock after this process ends.
    descriptor_ = UniqueFd(::openat(directoryDescriptor.get(), name.c_str(),
        O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!descriptor_) {
        if (errno == ELOOP || errno == EISDIR) {
            state_ = State::Refused;
            problem_ = "the lock file " + path + (errno == ELOOP ? " is a symbolic link" : " is not a regular file");
        }
        return;
    }
    if (::fstat(descriptor_.get(), &status) != 0)
        return;
    if (const auto reason = untrusted(status, false)) {
        descriptor_ = UniqueFd();
        state_ = State::Refused;
        problem_ = "the lock file " + path + " " + *reason;
        return;
    }
    // flock belongs to the open file, not the process, so a second InstanceLock for the same names
    // within one process also gets HeldElsewhere.
    if (::flock(descriptor_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        state_ = State::HeldElsewhere;
}

} // namespace platform
