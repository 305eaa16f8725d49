#pragma once
// Keeping desktop buttons where the user can see them when monitors come and go.

#include "platform/base/types.h"

// Where a button with this window rectangle is to stand: where it is while any part of it lies
// on a monitor; otherwise the nearest place wholly inside the work area of the nearest monitor.
POINT VisibleButtonPlace(const RECT& rect);
