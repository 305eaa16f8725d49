#pragma once
// A module whose resources come from a resource script on disk rather than from the build:
// for tools that show a program's dialogs straight from its script.

#include <filesystem>

#include "platform/base/types.h"

namespace platform {

// Registers a module with the script and the files beside it that a script may name (icon
// files and included headers: .ico, .h, .rh, .dlg), read now. Null when the script cannot be read.
HINSTANCE RegisterScriptModule(const std::filesystem::path& script);

} // namespace platform
