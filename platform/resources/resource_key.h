#pragma once
// Resource names as the resource tables key them: a string name in upper case (names are
// matched without regard to case), an integer identifier as '#' and its decimal value.

#include <string>
#include <string_view>

#include "platform/base/types.h"

namespace platform {

std::string ResourceKey(std::string_view name);
std::string ResourceKey(WORD id);

// The key of a name passed to a resource call: a string or a MAKEINTRESOURCE identifier.
std::string ResourceKey(LPCSTR name);

} // namespace platform
