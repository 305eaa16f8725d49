#include "platform/user/dialog_keys.h"

#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/user/controls/button.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_default_button.h"
#include "platform/user/dialog_focus.h"
#include "platform/user/dialog_mnemonics.h"
#include "platform/user/dialog_state.h"
#include "platform/user/focus.h"
#include "platform/user/key_state.h"
#include "platform/user/window.h"

namespace platform {
namespace {

UINT dialogCode(const MSG& message)
{
    return static_cast<UINT>(
        SendMessage(message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message)));
}

HWND focusedControl(HWND dialog)
{
    const HWND focus = GetFocus();
    return focus && IsChild(dialog, focus) ? focus : nullptr;
}

void runDefaultCommand(HWND dialog)
{
    const DefaultCommand command = DefaultCommandOf(dialog);
    if (command.button && !IsWindowEnabled(command.button))
        return;
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(MAKELPARAM(static_cast<WORD>(command.id), BN_CLICKED)),
        reinterpret_cast<LPARAM>(command.button));
}

bool keyDown(HWND dialog, const MSG& message)
{
    const UINT code = dialogCode(message);
    switch (static_cast<int>(message.wParam)) {
    case VK_TAB:
        if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS))
            return false;
        FocusDialogControl(dialog, GetNextDlgTabItem(dialog, focusedControl(dialog), GetKeyState(VK_SHIFT) < 0));
        return true;
    case VK_RETURN:
        if (code & DLGC_WANTALLKEYS)
            return false;
        runDefaultCommand(dialog);
        return true;
    case VK_ESCAPE:
        if (code & DLGC_WANTALLKEYS)
            return false;
        SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(MAKELPARAM(IDCANCEL, BN_CLICKED)),
            reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return true;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        // Controls that do not move with the arrows (buttons) leave them to nobody.
        return !(code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS));
    default: return false;
    }
}

// Alt+letter, or a plain letter the focused control does not take, chooses the control with
// that mnemonic: a label gives the focus to the control after it, a button is clicked.
bool mnemonic(HWND dialog, const MSG& message, bool withAlt)
{
    if (!withAlt && (dialogCode(message) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)))
        return false;
    const HWND control = FindMnemonicControl(dialog, static_cast<char>(message.wParam), focusedControl(dialog));
    if (!control)
        return false;
    const UINT code = static_cast<UINT>(SendMessage(control, WM_GETDLGCODE, 0, 0));
    if (code & DLGC_STATIC) {
        FocusDialogControl(dialog, GetNextDlgTabItem(dialog, control, FALSE));
    } else {
        FocusDialogControl(dialog, control);
        if (code & DLGC_BUTTON)
            ClickButton(control);
    }
    return true;
}

bool isKey(UINT message)
{
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR || message == WM_SYSKEYDOWN
        || message == WM_SYSKEYUP || message == WM_SYSCHAR;
}

// A minimised dialog is a desktop icon, which takes its keys itself: a key meant for one of its
// controls goes to the dialog, which keeps that control for when it is restored.
void redirectToDesktopIcon(HWND dialog, MSG& message)
{
    if (!isKey(message.message) || message.hwnd == dialog)
        return;
    RememberDialogFocus(dialog);
    SetFocus(dialog);
    message.hwnd = dialog;
}

} // namespace

bool IsDialogWindow(HWND window) { return FindDialogState(window) != nullptr; }

} // namespace platform

BOOL IsDialogMessage(HWND dialog, MSG* message)
{
    using namespace platform;
    if (!message || !IsDialogWindow(dialog) || (message->hwnd != dialog && !IsChild(dialog, message->hwnd)))
        return FALSE;
    if (IsIconic(dialog)) {
        redirectToDesktopIcon(dialog, *message);
        return FALSE;
    }
    switch (message->message) {
    case WM_KEYDOWN: return keyDown(dialog, *message) ? TRUE : FALSE;
    case WM_CHAR: return mnemonic(dialog, *message, false) ? TRUE : FALSE;
    case WM_SYSCHAR: return mnemonic(dialog, *message, true) ? TRUE : FALSE;
    default: return FALSE;
    }
}
