#pragma once
// Drawing calls: brushes and rectangles, text, and its extent.

#include "platform/base/types.h"
#include "platform/base/values/gdi.h"

HGDIOBJ GetStockObject(int object);
COLORREF GetSysColor(int index);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int DrawText(HDC dc, LPCSTR text, int length, RECT* rect, UINT format);
BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int length, SIZE* size);

namespace platform {

// The colour a brush paints: a stock brush, or a system colour index + 1 used as a brush.
COLORREF BrushColour(HBRUSH brush);

} // namespace platform
