#pragma once
// Drawing calls: brushes and rectangles, text, and its extent, and the focus outline.

#include "platform/base/types.h"
#include "platform/base/values/gdi.h"

HGDIOBJ GetStockObject(int object);
COLORREF GetSysColor(int index);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int DrawText(HDC dc, LPCSTR text, int length, RECT* rect, UINT format);
BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int length, SIZE* size);

// The dotted outline that marks a focused item or a rectangle being dragged. It is drawn by
// inverting, so drawing it again at the same place removes it. On a window's context: a dotted
// outline inverted along the edges of rect (client coordinates). On the screen's context (GetDC
// with no window): an outline of rect (screen coordinates) over every window on the screen,
// shown until it is drawn again at exactly the same rectangle.
void DrawFocusRect(HDC dc, const RECT* rect);

namespace platform {

// The colour a brush paints: a stock brush, or a system colour index + 1 used as a brush.
COLORREF BrushColour(HBRUSH brush);

} // namespace platform
