#pragma once
// The SETUP dialog: it proposes the Windows directory as the target and, on OK, installs the
// files there and ends the program; Cancel ends it with nothing done.

#include "platform/base/types.h"

inline constexpr int IDC_TARGETDIR = 102;
inline constexpr int IDC_STATUS = 103;

BOOL SetupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
