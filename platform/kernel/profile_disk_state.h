#pragma once
// What a profile file on disk was when it was last read or written: enough to tell whether it
// has changed since (another inode after a replacement, another size, another modification time).

#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>

namespace platform {

struct ProfileDiskState {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    mode_t mode = 0;

    static ProfileDiskState of(const struct stat& status)
    {
        return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_mode};
    }

    bool sameFileAs(const ProfileDiskState& other) const
    {
        return device == other.device && inode == other.inode && size == other.size
            && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

} // namespace platform
