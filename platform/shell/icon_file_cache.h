#pragma once
// Keeps the icons of recently used files, so that a file is read and parsed once however many
// of its icons are asked for.

#include <memory>
#include <string>

#include "platform/iconformat/icon_list.h"

namespace platform {

// The icons of the file at path (see ReadFileIcons). A kept result is used while the file keeps
// its modification time, size and identity (device and inode); a rewritten or replaced file is
// read again. The most recently used files are kept; a file that cannot be examined has no icons.
std::shared_ptr<const IconList> CachedFileIcons(const std::string& path);

} // namespace platform
