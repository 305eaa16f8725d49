#pragma once
// The primary screen, in logical pixels.

#include "platform/base/types.h"

namespace platform::host {

SIZE PrimaryScreenSize();

} // namespace platform::host
