#pragma once
// Placing a dialog in the middle of the screen as it opens.

#include "platform/base/types.h"

namespace platform {

// Moves the window so that it is centred on the primary monitor's work area (rounding toward
// zero), keeping its size, and brings it to the top of the window order.
void CentreOnDesktop(HWND window);

} // namespace platform
