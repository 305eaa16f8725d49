/*
 * Resolves a name to a path, then condenses one stat of it into a stamp that callers compare for
 * equality. A failed search and a failed stat both leave the status empty.
 */
#include "platform/kernel/file_stamp.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/kernel/file_search.h"
#include "platform/kernel/windows_directory.h"

namespace platform {
namespace {

// A backslash counts as a separator too, so a DOS-style path skips the Windows directory.
bool IsBare(std::string_view name)
{
    return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; });
}

std::optional<struct stat> StatusOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return status;
}

} // namespace

FileStamp StampOfFile(std::string_view name)
{
    std::optional<struct stat> status;
    if (!IsBare(name))
        status = StatusOf(std::string(name));
    else if (const auto found = FindInDirectory(ConfiguredWindowsDirectory(), name))
        status = StatusOf(*found);
    // Two stamps of a missing file are equal, so continued absence shows no change.
    if (!status)
        return {};
    return {true, static_cast<std::uint64_t>(status->st_dev), static_cast<std::uint64_t>(status->st_ino),
        static_cast<std::int64_t>(status->st_size), static_cast<std::int64_t>(status->st_mtim.tv_sec),
        status->st_mtim.tv_nsec};
}

} // namespace platform
