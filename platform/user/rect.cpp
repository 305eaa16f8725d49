/*
 * Treats rectangles as half-open, with left and top inside and right and bottom outside, so one
 * whose right <= left or bottom <= top is empty and contains no point.
 */
#include "platform/user/rect.h"

#include <algorithm>

void SetRect(RECT* rect, int left, int top, int right, int bottom) { *rect = RECT{left, top, right, bottom}; }

void CopyRect(RECT* destination, const RECT* source) { *destination = *source; }

void OffsetRect(RECT* rect, int dx, int dy)
{
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
}

void InflateRect(RECT* rect, int dx, int dy)
{
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
}

BOOL IsRectEmpty(const RECT* rect) { return rect->right <= rect->left || rect->bottom <= rect->top; }

BOOL PtInRect(const RECT* rect, POINT point)
{
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}

BOOL IntersectRect(RECT* destination, const RECT* a, const RECT* b)
{
    // Worked out before the write, so destination may be one of the sources. Rectangles that only
    // share an edge have no overlap and give an all-zero result.
    const RECT result{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
        std::min(a->bottom, b->bottom)};
    *destination = IsRectEmpty(&result) ? RECT{} : result;
    return !IsRectEmpty(destination);
}

BOOL UnionRect(RECT* destination, const RECT* a, const RECT* b)
{
    // An empty rectangle adds nothing, so its position does not stretch the result.
    if (IsRectEmpty(a)) {
        *destination = *b;
    } else if (IsRectEmpty(b)) {
        *destination = *a;
    } else {
        *destination = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
            std::max(a->bottom, b->bottom)};
    }
    return !IsRectEmpty(destination);
}

BOOL EqualRect(const RECT* a, const RECT* b) { return *a == *b; }
