#pragma once
// The desktop window: the screen, which every top-level window sits on.

#include "platform/base/types.h"

namespace platform {

inline HWND DesktopHandle() { return reinterpret_cast<HWND>(0x10); }

} // namespace platform
