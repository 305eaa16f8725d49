/*
 * Holds a short list of parsed files, ordered by last use and shared by all calls. Each call
 * examines the file first, then either moves its entry to the front or reads the file again and
 * drops the entry used longest ago if the list has grown too long.
 */
#include "platform/shell/icon_file_cache.h"

#include <sys/stat.h>

#include <algorithm>
#include <list>
#include <optional>

#include "platform/shell/icon_file_reading.h"

namespace platform {
namespace {

constexpr std::size_t keptFiles = 16;

struct FileVersion {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedSeconds = 0;
    long modifiedNanoseconds = 0;

    bool operator==(const FileVersion&) const = default;
};

struct KeptIcons {
    std::string path;
    FileVersion version;
    // Shared with callers, so their icons outlive the entry's removal from the list.
    std::shared_ptr<const IconList> icons;
};

std::optional<FileVersion> VersionOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileVersion{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

} // namespace

std::shared_ptr<const IconList> CachedFileIcons(const std::string& path)
{
    static std::list<KeptIcons> kept; // most recently used first
    // Taken before the file is read: if it changes during the reading, the older version is stored
    // and the next call reads it again.
    const auto version = VersionOf(path);
    if (!version)
        return std::make_shared<const IconList>();
    const auto found
        = std::find_if(kept.begin(), kept.end(), [&](const KeptIcons& entry) { return entry.path == path; });
    if (found != kept.end() && found->version == *version) {
        kept.splice(kept.begin(), kept, found);
        return kept.front().icons;
    }
    // The stale entry goes first, so that a path is listed only once.
    if (found != kept.end())
        kept.erase(found);
    kept.push_front({path, *version, std::make_shared<const IconList>(ReadFileIcons(path))});
    if (kept.size() > keptFiles)
        kept.pop_back();
    return kept.front().icons;
}

} // namespace platform
