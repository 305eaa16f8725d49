/*
 * Moves the focus among a dialog's controls and carries it over a time when the dialog is
 * inactive. RememberDialogFocus stores the focused control in the dialog's state, and
 * RestoreDialogFocus later passes it, or a substitute, to FocusDialogControl. The saved handle may
 * have gone stale in between, so it is tested again before use.
 */
#include "platform/user/dialog_focus.h"

#include "platform/base/values/controls.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_styles.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_state.h"
#include "platform/user/focus.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"

namespace platform {
namespace {

bool canTakeFocus(HWND dialog, HWND control)
{
    // Reads the control's own style bit, so a control in a dialog that is still hidden passes.
    return control && IsChild(dialog, control) && IsWindowEnabled(control)
        && (GetWindowLong(control, GWL_STYLE) & WS_VISIBLE);
}

} // namespace

void FocusDialogControl(HWND dialog, HWND control)
{
    if (!canTakeFocus(dialog, control))
        return;
    SetFocus(control);
    // The selection runs from 0 in the low word to 0xFFFF in the high word, which covers the whole
    // text.
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

void RememberDialogFocus(HWND dialog)
{
    auto* state = FindDialogState(dialog);
    const HWND focus = GetFocus();
    if (state && focus && IsChild(dialog, focus))
        state->savedFocus = focus;
}

void RestoreDialogFocus(HWND dialog)
{
    const auto* state = FindDialogState(dialog);
    if (!state)
        return;
    const HWND saved = state->savedFocus;
    // A null start makes the tab walk begin at the first child. If no tab stop is found,
    // FocusDialogControl gets null and leaves the focus alone.
    FocusDialogControl(dialog, canTakeFocus(dialog, saved) ? saved : GetNextDlgTabItem(dialog, nullptr, FALSE));
}

} // namespace platform
