#pragma once
// Looking an icon up by name in the desktop's icon theme.

#include <optional>
#include <string>

#include "platform/base/image.h"

namespace platform::host {

// The themed icon of that name at side x side or the nearest size the theme has; nothing when
// neither the theme nor the unthemed picture directories know the name. Without a desktop
// telling the theme (as on the offscreen platform), the standard fallback theme is searched in
// the XDG data directories.
std::optional<Image> ThemeIconImage(const std::string& name, int side);

} // namespace platform::host
