#pragma once
// The "drives" of the open-file dialog on this host: the root, the user's home directory, and
// the file systems mounted under /media, /mnt and /run/media (removable media and the like).

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// From a mount table in the form of /proc/self/mounts: the root, home (when not empty and not
// the root) and the mount points under those folders, in that order, each once.
std::vector<std::string> DrivesFrom(std::string_view mountTable, const std::string& home);

// The drives of this session.
std::vector<std::string> CurrentDrives();

// The drive a directory lies on: the longest drive that is the directory or one of its parents.
int DriveOf(const std::vector<std::string>& drives, const std::string& directory);

} // namespace platform
