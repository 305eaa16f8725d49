#pragma once
// Where the title pop-up goes: its bottom-right corner at the cursor, kept 2 pixels inside the
// screen's left and top edges.

#include "platform/base/types.h"

// The pop-up's window rectangle for a title of the given extent, with the cursor in screen
// coordinates: the text and a 2-pixel margin on every side.
RECT TitlePopupPlacement(POINT cursor, SIZE titleExtent);
