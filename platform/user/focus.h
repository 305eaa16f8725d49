#pragma once
// Activation, keyboard focus and mouse capture.

#include "platform/base/types.h"

HWND SetFocus(HWND window);
HWND GetFocus();
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();
HWND SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();

namespace platform {

// Forgets a window that is being destroyed: focus, activation and capture leave it, and
// activation passes to its owner when it was the active window.
void ForgetWindowState(HWND window, HWND owner);

} // namespace platform
