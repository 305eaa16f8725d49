#pragma once
// The Windows directory: where the profile files (kelvane.ini, win.ini) live. It is $WINDIR
// when that is set, else $XDG_CONFIG_HOME/kelvane (~/.config/kelvane), made on first use.

#include <string>

#include "platform/base/types.h"

namespace platform {

// The directory's path, without a trailing separator. Tries to make the directory when it is
// missing; a failure to make it shows later, when a file in it is written.
std::string WindowsDirectory();

// The same path, without looking at the disk.
const std::string& ConfiguredWindowsDirectory();

} // namespace platform

// Copies the directory's path into buffer and returns its length; when the buffer is too small,
// returns the size it needs (NUL included) and leaves the buffer untouched.
UINT GetWindowsDirectory(LPSTR buffer, UINT size);
