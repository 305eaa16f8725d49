#pragma once
// The creation attributes of a window object.

#include "platform/base/types.h"

struct TWindowAttr {
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    int Id = 0;
    LPVOID Param = nullptr;
};
