#pragma once
// Opening a window's system menu (from its system-menu box, its desktop icon or Alt+Space)
// and sending the chosen command.

#include "platform/base/types.h"

namespace platform {

void TrackSystemMenu(HWND window);

} // namespace platform
