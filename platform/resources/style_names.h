#pragma once
// The standard style names a resource script may use: window, dialog, button, static, edit
// and combo-box styles, with their standard values.

#include <optional>
#include <string_view>

#include "platform/base/types.h"

namespace platform {

std::optional<DWORD> StandardStyleValue(std::string_view name);

} // namespace platform
