#include "installer/installer_window.h"

#include "installer/setup_dialog.h"
#include "platform/base/values/messages.h"
#include "platform/kernel/module.h"
#include "platform/user/dialog.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"

namespace {

void runSetupDialog(HWND mainWindow, const CREATESTRUCT& creation)
{
    const HINSTANCE instance = creation.hInstance;
    const DLGPROC setupProcedure = MakeProcInstance(&SetupDialogProc, instance);
    // The dialog ends the program itself; when it cannot even be shown, nothing else would.
    if (DialogBox(instance, "SETUP", mainWindow, setupProcedure) == -1)
        PostQuitMessage(SetupDialogUnavailableStatus);
}

} // namespace

LRESULT InstallerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Returning 0 lets the window's creation go on; -1 would cancel it.
    case WM_CREATE: runSetupDialog(window, *reinterpret_cast<const CREATESTRUCT*>(lParam)); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}
