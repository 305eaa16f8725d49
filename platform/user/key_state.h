#pragma once
// The state of keys and mouse buttons as of the input message being handled.

#include <cstdint>

#include "platform/base/types.h"

// The high bit is set while the key is down.
std::int16_t GetKeyState(int virtualKey);

namespace platform {

void SetKeyDown(int virtualKey, bool down);

} // namespace platform
