#pragma once
// Toolkit key codes to virtual-key codes.

class QKeyEvent;

namespace platform::host {

// The virtual-key code of a key event, or 0 for keys the platform does not know.
int VirtualKeyOf(const QKeyEvent& event);

} // namespace platform::host
