#include "installer/setup_dialog.h"

#include <array>
#include <cstring>

#include "installer/setup_ok_command.h"
#include "platform/base/text_limits.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/kernel/windows_directory.h"
#include "platform/user/dialog.h"
#include "platform/user/focus.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_centring.h"

namespace {

// Puts the Windows directory into the entry, focused and wholly selected so typing replaces it.
void proposeWindowsDirectory(HWND dialog)
{
    std::array<char, platform::PathBufferSize> directory{};
    GetWindowsDirectory(directory.data(), static_cast<UINT>(directory.size()));
    SetDlgItemText(dialog, IDC_TARGETDIR, directory.data());
    const HWND entry = GetDlgItem(dialog, IDC_TARGETDIR);
    SetFocus(entry);
    // wParam is the start and lParam the end of the selection: a directory of 20 characters is
    // selected from 0 to 20.
    SendMessage(entry, EM_SETSEL, 0, MAKELPARAM(static_cast<WORD>(std::strlen(directory.data())), 0));
}

// The program's exit status: 0 only when the files were installed, so a script sees a failed
// or cancelled setup.
void endProgram(HWND dialog, int status)
{
    EndDialog(dialog, 0);
    PostQuitMessage(status);
}

} // namespace

BOOL SetupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        platform::CentreOnDesktop(dialog);
        SetDlgItemText(dialog, IDC_STATUS, "Welcome To Ostrany Installation");
        proposeWindowsDirectory(dialog);
        return FALSE; // the focus has been set here
    }
    if (message != WM_COMMAND)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        switch (ardwick::RunSetupOkCommand(dialog)) {
        case ardwick::SetupOutcome::StayOpen: break;
        case ardwick::SetupOutcome::Complete: endProgram(dialog, 0); break;
        case ardwick::SetupOutcome::Failed: endProgram(dialog, 1); break;
        }
        return TRUE;
    case IDCANCEL: endProgram(dialog, 1); return TRUE;
    default: return FALSE;
    }
}
