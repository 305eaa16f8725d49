#pragma once
// The common dialogs' own module, whose resources (resources/commdlg.rc, embedded by the
// build) hold their dialog templates.

#include <span>

#include "platform/base/types.h"
#include "platform/kernel/module.h"

// Defined by the build (embed_resources in platform/CMakeLists.txt).
std::span<const platform::EmbeddedFile> CommonDialogResources();

namespace platform {

// The module's instance, registered on first use.
HINSTANCE CommonDialogModule();

} // namespace platform
