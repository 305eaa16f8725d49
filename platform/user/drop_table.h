#pragma once
// Dropped files waiting for the program: a handle table of drops. Input translation makes one
// for each drop of files it posts as WM_DROPFILES; the shell's DragQueryFile and DragQueryPoint
// read it and DragFinish releases it.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/types.h"

namespace platform {

struct DroppedFiles {
    std::vector<std::string> files; // in the order of the drop
    POINT point;                    // where they were dropped, in the window's client coordinates
    bool inClient = false;          // whether that point lies in the client area
};

// A new drop object; never null.
HDROP CreateDrop(DroppedFiles drop);

// The files of a live drop, or null for an unknown or finished one.
const DroppedFiles* FindDrop(HDROP drop);

// Releases a drop; false when it was unknown or already released.
bool DestroyDrop(HDROP drop);

// Number of live drops; lets tests check that drops are released.
std::size_t LiveDropCount();

} // namespace platform
