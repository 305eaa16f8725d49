#pragma once
// The host side of an open menu: a window the desktop neither decorates nor activates, so the
// keyboard stays with the window whose menu it is.

namespace platform::host {

class WindowSurface;

// Call before the surface is first shown.
void MakeMenuWindow(WindowSurface& surface);

} // namespace platform::host
