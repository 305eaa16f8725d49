#pragma once
// The installer's main window, never shown: it owns the SETUP dialog, which it runs modally
// while it is being created.

#include "platform/base/types.h"

// The exit status when the SETUP dialog cannot be shown at all.
inline constexpr int SetupDialogUnavailableStatus = 1;

LRESULT InstallerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
