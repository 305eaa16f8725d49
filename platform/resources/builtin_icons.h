#pragma once
// The system's own icons (IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION and
// IDI_ASTERISK), drawn in code at 32 x 32 in the classic style.

#include <optional>

#include "platform/base/image.h"
#include "platform/base/types.h"

namespace platform {

// The picture of a built-in icon (one of the IDI_ names), or nothing for any other name.
std::optional<Image> BuiltinIconImage(LPCSTR name);

} // namespace platform
