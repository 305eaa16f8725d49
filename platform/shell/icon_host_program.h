#pragma once
// The desktop's icon for a host program, which carries no icons of its own.

#include <optional>
#include <string>

#include "platform/base/image.h"

namespace platform {

// The icon its desktop entry names (a picture file by absolute path, or an icon theme name),
// else the theme's icon named after the program's base name; scaled to side x side. Nothing
// when neither gives a picture.
std::optional<Image> HostProgramIcon(const std::string& programPath, int side);

} // namespace platform
