#pragma once
// The dialog manager's handling of the focus: moving it to a control, and keeping it across
// the dialog's deactivation, minimising and restoring.

#include "platform/base/types.h"

namespace platform {

// Gives a control the focus as the dialog manager does: an edit field gets all its text selected.
void FocusDialogControl(HWND dialog, HWND control);

// Remembers the dialog's control that has the focus, to give it back later.
void RememberDialogFocus(HWND dialog);

// Gives the focus back to the remembered control, or else to the first tab stop.
void RestoreDialogFocus(HWND dialog);

} // namespace platform
