#pragma once
// The row of desktop icons (minimised top-level windows) along the bottom left of the primary
// monitor's work area, clear of panels and docks.

#include "platform/base/types.h"

namespace platform {

// The icon rectangle of the first free place in the row for this window.
RECT FreeDesktopIconSlot(HWND window);

// Moves every desktop icon to the same place in the row of the current work area, when the
// work area is no longer the one the row was laid in.
void RelayDesktopIcons();

} // namespace platform
