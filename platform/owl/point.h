#pragma once
// A point, as the class library's handlers receive it.

#include "platform/base/types.h"

struct TPoint : POINT {
    TPoint() = default;
    TPoint(int px, int py) : POINT{px, py} {}
};
