#pragma once
// What the dialog manager keeps for each dialog, from its creation to WM_NCDESTROY.

#include "platform/base/types.h"
#include "platform/user/dialog_units.h"

namespace platform {

struct DialogState {
    DLGPROC procedure = nullptr;
    HFONT font = nullptr; // the template's font, or the system font
    DialogBaseUnits units;
    int defaultId = 0;         // the template's default push button; 0 for none
    HWND savedFocus = nullptr; // the control to give the focus back to when the dialog is activated
    bool modal = false;
    bool ended = false; // EndDialog was called
    int result = 0;
};

// The state of a dialog, or null for a window that is no dialog (or is gone).
DialogState* FindDialogState(HWND dialog);
DialogState& AddDialogState(HWND dialog);
void RemoveDialogState(HWND dialog);

} // namespace platform
