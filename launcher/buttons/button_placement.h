#pragma once
// Where a desktop button is shown for its saved place, as monitors and their work areas are now.

#include "platform/base/types.h"

// Where a button whose saved window rectangle is this one is shown. A button on a monitor is
// moved wholly into that monitor's work area (the one it overlaps most). A button on no monitor,
// as when its monitor is gone, is folded onto the nearest monitor by whole work-area widths and
// heights, so that buttons that stood apart on a monitor of that size stay apart in the same
// arrangement, and then moved into its work area.
POINT ShownButtonPlace(const RECT& saved);
