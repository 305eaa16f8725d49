#pragma once
// The default push button of a dialog: the one Enter runs and that wears the heavy border.
// While a push button has the focus it is the default one; otherwise the template's is.

#include "platform/base/types.h"

namespace platform {

bool IsPushButton(HWND control);

struct DefaultCommand {
    int id = 0;            // the command Enter sends: IDOK when the dialog has no default button
    HWND button = nullptr; // the button it comes from, if there is one
};

DefaultCommand DefaultCommandOf(HWND dialog);

// Gives the heavy border to the default push button of the dialog, and takes it from the others.
// Does nothing for a window that is no dialog.
void ShowDefaultButtonFor(HWND dialog);

} // namespace platform
