#pragma once
// The dialog manager's keyboard interface: Tab and Shift+Tab walk the tab stops, Enter runs
// the default button, Esc sends IDCANCEL, Alt+letter and plain letters choose mnemonics.

#include "platform/base/types.h"
#include "platform/user/messages.h"

BOOL IsDialogMessage(HWND dialog, MSG* message);

namespace platform {

// Whether a top-level window is a dialog (made by the dialog manager).
bool IsDialogWindow(HWND window);

} // namespace platform
