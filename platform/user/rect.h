/*
 * Declares calls on RECT pointers, which must not be null, and size helpers that match the
 * half-open edges: 10 to 30 is 20 wide.
 */
#pragma once
// Rectangle helpers.

#include "platform/base/types.h"

void SetRect(RECT* rect, int left, int top, int right, int bottom);
void CopyRect(RECT* destination, const RECT* source);
void OffsetRect(RECT* rect, int dx, int dy);
void InflateRect(RECT* rect, int dx, int dy);
BOOL IsRectEmpty(const RECT* rect);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL IntersectRect(RECT* destination, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* destination, const RECT* a, const RECT* b);
BOOL EqualRect(const RECT* a, const RECT* b);

namespace platform {

// Nothing is clamped: a right edge left of the left one gives a negative width.
inline int Width(const RECT& rect) { return rect.right - rect.left; }
inline int Height(const RECT& rect) { return rect.bottom - rect.top; }

} // namespace platform
