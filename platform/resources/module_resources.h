#pragma once
// The resources of a program module: the dialog templates and icons its embedded resource
// scripts name. Each module's scripts are parsed once, on first use; a script with an error
// is reported on stderr with its file name and line and contributes no resources.

#include <optional>

#include "platform/base/image.h"
#include "platform/base/types.h"
#include "platform/resources/dialog_template.h"

namespace platform {

// The named dialog template of the module, or null. The name is a string (compared without
// regard to case) or an integer identifier made with MAKEINTRESOURCE.
const DialogTemplate* FindDialogTemplate(HINSTANCE instance, LPCSTR name);

// The image that best fits 32 x 32 in the .ico file of the module's named ICON resource.
std::optional<Image> LoadIconResourceImage(HINSTANCE instance, LPCSTR name);

} // namespace platform
