#pragma once
// Finds a host program's icon through the desktop entries (.desktop files) that start it.

#include <optional>
#include <string>

namespace platform {

// The Icon value of the first desktop entry whose Exec program is this program: the same path,
// the same file by another path, or the program's base name alone. Entries are searched in the
// applications directories of $XDG_DATA_HOME and then of $XDG_DATA_DIRS (or their standard
// defaults), subdirectories included; a hidden entry, or one masked by an earlier entry with the
// same desktop file ID, does not count. Nothing when no entry matches or the match has no icon.
std::optional<std::string> FindDesktopEntryIcon(const std::string& programPath);

} // namespace platform
