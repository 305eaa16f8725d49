#pragma once
// Outlines over every window on the screen: what a focus rectangle drawn on the screen's device
// context shows. Each outline is a shaped, frameless window that stays above the program's
// windows and takes neither input nor the focus. An outline removed and drawn again elsewhere
// before the event loop runs (a drag's step) keeps its window, moved and reshaped.

#include <cstddef>
#include <vector>

#include "platform/base/types.h"

namespace platform::host {

// Shows a dotted outline along the edges of the rectangle (screen coordinates), or removes
// the outline already shown at exactly that rectangle.
void ToggleScreenOutline(const RECT& rect);

// The rectangles whose outlines are shown, in the order they were drawn.
std::vector<RECT> ScreenOutlines();

// How many outline windows have been made so far (a drag makes one).
std::size_t ScreenOutlineWindowsCreated();

} // namespace platform::host
