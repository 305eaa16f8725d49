#pragma once
// The host side of static controls, which the platform draws itself: a frame static covers only
// its one-pixel edge; inside it, the windows below it show and take the mouse, as they do under
// a classic frame control.

namespace platform::host {

class WindowSurface;

void MakeSeeThroughFrame(WindowSurface& surface);

} // namespace platform::host
