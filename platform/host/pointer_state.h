#pragma once
// The pointer's buttons as the desktop has them now, not as the last event the program took
// said.

namespace platform::host {

// Whether the left button is down at this moment. Where the desktop cannot be asked (no X11
// display), true: a caller then goes by the events alone.
bool IsLeftButtonDown();

} // namespace platform::host
