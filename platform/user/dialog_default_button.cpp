/*
 * Picks the button that Enter stands for and draws the default border to match. A push button that
 * has the focus comes first; otherwise the default id in the dialog's state decides. The focus and
 * the state are read afresh on each call, so the answer follows the focus without being told of
 * changes.
 */
#include "platform/user/dialog_default_button.h"

#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/user/dialog_state.h"
#include "platform/user/focus.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

// The push button among the dialog's controls that has the focus, or null.
HWND focusedPushButton(HWND dialog)
{
    const HWND focus = GetFocus();
    // Direct children alone qualify: a button nested inside another control of the dialog is
    // passed over.
    return focus && GetParent(focus) == dialog && IsPushButton(focus) ? focus : nullptr;
}

} // namespace

bool IsPushButton(HWND control)
{
    return (SendMessage(control, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

DefaultCommand DefaultCommandOf(HWND dialog)
{
    if (const HWND focused = focusedPushButton(dialog))
        return DefaultCommand{GetDlgCtrlID(focused), focused};
    const auto* state = FindDialogState(dialog);
    const int id = state && state->defaultId ? state->defaultId : IDOK;
    return DefaultCommand{id, GetDlgItem(dialog, id)};
}

void ShowDefaultButtonFor(HWND dialog)
{
    const auto* state = FindDialogState(dialog);
    const auto* record = FindWindowRecord(dialog);
    if (!state || !record)
        return;
    const HWND focused = focusedPushButton(dialog);
    // A copy, because the messages sent below run window procedures that may change the dialog's
    // list of children.
    const auto children = record->children;
    for (const HWND child : children) {
        if (!IsPushButton(child))
            continue;
        // With no focused push button and defaultId 0, no child gets the heavy border, although
        // DefaultCommandOf still answers IDOK.
        const bool isDefault = focused ? child == focused : state->defaultId && GetDlgCtrlID(child) == state->defaultId;
        SendMessage(child, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

} // namespace platform
