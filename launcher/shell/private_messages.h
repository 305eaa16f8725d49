#pragma once
// The launcher's private window messages.

#include <cstdint>

#include "platform/base/types.h"
#include "platform/base/values/messages.h"

// Sent to the host: make the desktop button of CurrentApp at (wParam, low word of lParam).
inline constexpr UINT UM_CREATEBUTTON = WM_USER + 1;
// Posted to the host: replace CurrentApp's button by a new one at (wParam, low word of lParam).
inline constexpr UINT UM_RECREATEBUTTON = WM_USER + 3;
// Posted by the host to itself once: make the manager dialog.
inline constexpr UINT UM_STARTUP = WM_USER + 4;
// Posted to the manager by a desktop button that got the focus; wParam is the button's window.
inline constexpr UINT UM_BUTTONFOCUS = WM_USER + 5;

// A coordinate of UM_CREATEBUTTON or UM_RECREATEBUTTON: it travels sign-extended, so the host
// reads the same value back from the low word. Sent as wParam, it is cast to WPARAM.
inline LPARAM PositionParameter(int coordinate) { return static_cast<LPARAM>(static_cast<std::int16_t>(coordinate)); }
