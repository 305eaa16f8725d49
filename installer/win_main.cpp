/*
 * Registers the window class, creates the hidden main window and runs the message loop. The dialog
 * has already ended when the loop starts, so the loop is there to fetch the quit message posted
 * during creation and return its status.
 */
#include "installer/win_main.h"

#include "installer/installer_window.h"
#include "installer/product_name.h"
#include "platform/base/values/gdi.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/system.h"
#include "platform/base/values/window_styles.h"
#include "platform/gdi/drawing.h"
#include "platform/user/cursor.h"
#include "platform/user/load_icon.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"

namespace {

// CreateWindow finds this class by ProductName, so both must use the same string.
void registerInstallerClass(HINSTANCE instance)
{
    const WNDCLASS windowClass{
        .style = CS_HREDRAW | CS_VREDRAW,
        .lpfnWndProc = &InstallerWndProc,
        .cbClsExtra = 0,
        .cbWndExtra = 0,
        .hInstance = instance,
        .hIcon = LoadIcon(nullptr, IDI_APPLICATION),
        .hCursor = LoadCursor(nullptr, IDC_ARROW),
        .hbrBackground = GetStockObject(WHITE_BRUSH),
        .lpszMenuName = nullptr,
        .lpszClassName = ardwick::ProductName,
    };
    RegisterClass(&windowClass);
}

} // namespace

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR, int)
{
    // On 16-bit Windows, later instances share the class that the first one registered.
    if (!previousInstance)
        registerInstallerClass(instance);

    // Never shown. Its WM_CREATE runs the whole installation before CreateWindow returns.
    const HWND mainWindow = CreateWindow(ardwick::ProductName, ardwick::ProductName, WS_POPUP | WS_BORDER, 0, 0, 400,
        200, nullptr, nullptr, instance, nullptr);
    // Without the window nothing was installed and nothing would ever end the loop.
    if (!mainWindow)
        return 1;

    MSG message;
    while (GetMessage(&message, nullptr, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    // GetMessage returned 0 for WM_QUIT, whose wParam is the value given to PostQuitMessage: 0
    // after endProgram, SetupDialogUnavailableStatus when the dialog could not be shown.
    return static_cast<int>(message.wParam);
}
