#pragma once
// Files that hold icons of their own: .ico files, and PE and NE programs and libraries.

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/iconformat/icon_list.h"

namespace platform {

// Whether a file starting with these bytes is to be read as an icon file or module: it starts
// as an .ico file does, or with a DOS program header (which PE and NE modules carry).
bool StartsLikeIconContainer(std::span<const std::byte> head);

// An .ico file holds one icon; a PE or NE module one per icon group. No icons for a DOS program
// without a PE or NE part, or for a file that is malformed or truncated anywhere the icons'
// directories reach, or none of whose icons has an image that could be used.
IconList ReadIconContainer(const std::shared_ptr<const std::vector<std::byte>>& file);

} // namespace platform
