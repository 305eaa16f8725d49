#pragma once
// Reads the icons of any file that icon extraction may be given.

#include <string>

#include "platform/iconformat/icon_list.h"

namespace platform {

// By the file's content: an .ico file, or a PE or NE program or library, gives its own icons;
// a PNG, SVG or XPM picture is one icon; another executable file is a host program, with the
// desktop's icon for it if there is one. Anything else, and anything that is not a regular file,
// has no icons, as has a picture that shows nothing. An icon file or module is read only where
// its headers and directories point (see IconBytes), so neither its size nor what it claims can
// make the reading take much memory or time.
IconList ReadFileIcons(const std::string& path);

} // namespace platform
