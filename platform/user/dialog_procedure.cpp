// The dialog class's window procedure: the dialog procedure first, then the standard
// processing of dialogs.
#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_commands.h"
#include "platform/host/window_surface.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_focus.h"
#include "platform/user/dialog_state.h"
#include "platform/user/focus.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

// The low word of the parameter tells activation from deactivation. The focus is saved while the
// dialog is losing activation, before SetActiveWindow clears a focus left in an inactive window.
void activated(HWND dialog, WPARAM how)
{
    if (LOWORD(how) == WA_INACTIVE) {
        RememberDialogFocus(dialog);
        return;
    }
    // A minimised dialog is a desktop icon: it has the keys itself (Enter restores it).
    if (IsIconic(dialog))
        SetFocus(dialog);
    else
        RestoreDialogFocus(dialog);
}

// A dialog that was activated before it was shown (a control got the focus in WM_INITDIALOG)
// comes to the front when it appears.
void shown(HWND dialog)
{
    auto* record = FindWindowRecord(dialog);
    if (record && record->surface && GetActiveWindow() == dialog)
        record->surface->activate();
}

// Runs when the dialog procedure left the message unhandled, or when the dialog has no procedure.
LRESULT standardProcessing(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // Closing is turned into a click on Cancel, so the dialog procedure decides what happens
        // and the window is not destroyed here. The command goes out even without an IDCANCEL
        // control; its handle is then null.
        PostMessage(dialog, WM_COMMAND, static_cast<WPARAM>(MAKELPARAM(IDCANCEL, BN_CLICKED)),
            reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return 0;
    case WM_ACTIVATE: activated(dialog, wParam); return 0;
    // The dialog window itself does not keep the focus but hands it on to a control, unless it is
    // minimised.
    case WM_SETFOCUS:
        if (!IsIconic(dialog))
            RestoreDialogFocus(dialog);
        return 0;
    case WM_SHOWWINDOW:
        if (wParam)
            shown(dialog);
        else
            RememberDialogFocus(dialog);
        return DefWindowProc(dialog, message, wParam, lParam);
    case WM_SYSCOMMAND: {
        // The default processing has to come first: the tests below look at the state it leaves,
        // both whether the dialog is still minimised and where the focus went.
        const LRESULT result = DefWindowProc(dialog, message, wParam, lParam);
        const HWND focus = GetFocus();
        // The low four bits of a system command are reserved for the system, so they are masked
        // off before comparing. A control that already took the focus during the restore keeps it.
        if ((wParam & 0xFFF0) == SC_RESTORE && !IsIconic(dialog) && (!focus || focus == dialog))
            RestoreDialogFocus(dialog);
        return result;
    }
    case WM_SETFONT:
        // The handle is just recorded for WM_GETFONT to return; nothing is redrawn here.
        if (auto* state = FindDialogState(dialog))
            state->font = reinterpret_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT: {
        const auto* state = FindDialogState(dialog);
        return state ? reinterpret_cast<LRESULT>(state->font) : 0;
    }
    default: return DefWindowProc(dialog, message, wParam, lParam);
    }
}

// Gives the dialog procedure the first say. Its return value tells whether it handled the message,
// and a nonzero value also becomes the message's result.
LRESULT processMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const auto* state = FindDialogState(dialog); state && state->procedure) {
        const BOOL handled = state->procedure(dialog, message, wParam, lParam);
        // For WM_INITDIALOG even FALSE is an answer, meaning that the procedure set the focus
        // itself, so it goes back to the sender instead of starting the standard processing.
        if (message == WM_INITDIALOG || handled)
            return handled;
        // The procedure may have destroyed the dialog. By then the state pointer may dangle and
        // there is no window left to process the message for.
        if (!IsWindow(dialog))
            return 0;
    }
    return standardProcessing(dialog, message, wParam, lParam);
}

} // namespace
} // namespace platform

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = platform::processMessage(dialog, message, wParam, lParam);
    // The state goes after the last message has been processed, so the dialog procedure still
    // receives WM_NCDESTROY.
    if (message == WM_NCDESTROY)
        platform::RemoveDialogState(dialog);
    return result;
}
