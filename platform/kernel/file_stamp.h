#pragma once
// What a file on disk is at one moment: enough to tell later whether another program changed or
// replaced it since (a replacement has another inode; an edit in place another size or
// modification time, to the nanosecond).

#include <cstdint>
#include <string_view>

namespace platform {

struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the named file, found as the profile calls find it: a bare name (kelvane.ini) in
// the Windows directory, without regard to case when there is no exact match; any other name
// as the path it is. A missing file has the stamp of no file.
FileStamp StampOfFile(std::string_view name);

} // namespace platform
