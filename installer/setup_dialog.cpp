#include "installer/setup_dialog.h"

#include <array>
#include <cstring>

#include "installer/setup_ok_command.h"
#include "platform/kernel/windows_directory.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/controls.h"
#include "platform/base/values/window_commands.h"
#include "platform/base/values/system.h"
#include "platform/base/values/message_boxes.h"
#include "platform/user/dialog.h"
#include "platform/user/focus.h"
#include "platform/user/messages.h"
#include "platform/user/monitors.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"

namespace {

void centreOnDesktop(HWND dialog)
{
    RECT desktop;
    RECT own;
    // The primary monitor's work area: never across two monitors, never under a panel.
    SystemParametersInfo(SPI_GETWORKAREA, 0, &desktop, 0);
    GetWindowRect(dialog, &own);
    const int x = desktop.left + (platform::Width(desktop) - platform::Width(own)) / 2;
    const int y = desktop.top + (platform::Height(desktop) - platform::Height(own)) / 2;
    SetWindowPos(dialog, HWND_TOP, x, y, 0, 0, SWP_NOSIZE);
}

// Puts the Windows directory into the entry, focused and wholly selected so typing replaces it.
void proposeWindowsDirectory(HWND dialog)
{
    std::array<char, 144> directory{};
    GetWindowsDirectory(directory.data(), static_cast<UINT>(directory.size()));
    SetDlgItemText(dialog, IDC_TARGETDIR, directory.data());
    const HWND entry = GetDlgItem(dialog, IDC_TARGETDIR);
    SetFocus(entry);
    SendMessage(entry, EM_SETSEL, 0, MAKELPARAM(static_cast<WORD>(std::strlen(directory.data())), 0));
}

void endProgram(HWND dialog)
{
    EndDialog(dialog, 0);
    PostQuitMessage(0);
}

} // namespace

BOOL SetupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        centreOnDesktop(dialog);
        SetDlgItemText(dialog, IDC_STATUS, "Welcome To Ostrany Installation");
        proposeWindowsDirectory(dialog);
        return FALSE; // the focus has been set here
    }
    if (message != WM_COMMAND)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        if (ardwick::RunSetupOkCommand(dialog) == ardwick::SetupOutcome::Finished)
            endProgram(dialog);
        return TRUE;
    case IDCANCEL:
        endProgram(dialog);
        return TRUE;
    default:
        return FALSE;
    }
}
