#pragma once
// The launcher's private window messages.

#include "platform/base/values/messages.h"

// Sent to the host: make the desktop button of CurrentApp at (wParam, low word of lParam).
inline constexpr UINT UM_CREATEBUTTON = WM_USER + 1;
// Posted to the host: replace CurrentApp's button by a new one at (wParam, low word of lParam).
inline constexpr UINT UM_RECREATEBUTTON = WM_USER + 3;
// Posted by the host to itself once: make the manager dialog.
inline constexpr UINT UM_STARTUP = WM_USER + 4;
// Posted to the manager by a desktop button that got the focus; wParam is the button's window.
inline constexpr UINT UM_BUTTONFOCUS = WM_USER + 5;
