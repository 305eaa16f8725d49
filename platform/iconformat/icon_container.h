#pragma once
// Files that hold icons of their own: .ico files, and PE and NE programs and libraries.

#include <cstddef>
#include <span>

#include "platform/iconformat/icon_bytes.h"
#include "platform/iconformat/icon_list.h"

namespace platform {

// Whether a file starting with these bytes is to be read as an icon file or module: it starts
// as an .ico file does, or with a DOS program header (which PE and NE modules carry).
bool StartsLikeIconContainer(std::span<const std::byte> head);

// An .ico file holds one icon; a PE or NE module one per icon group. No icons for a DOS program
// without a PE or NE part, or for a file that is malformed or truncated anywhere the icons'
// directories reach, or that takes more reading than any real one (IconBytes::readLimit).
IconList ReadIconContainer(const IconBytes& file);

} // namespace platform
