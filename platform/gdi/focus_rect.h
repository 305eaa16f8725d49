#pragma once
// DrawFocusRect: the dotted outline that marks a focused item or a rectangle being dragged.
// It is drawn by inverting, so drawing it again at the same place removes it.

#include "platform/base/types.h"

// On a window's context: a dotted outline inverted along the edges of rect (client
// coordinates). On the screen's context (GetDC with no window): an outline of rect (screen
// coordinates) over every window on the screen, shown until it is drawn again at exactly the
// same rectangle.
void DrawFocusRect(HDC dc, const RECT* rect);
