#include "platform/user/window_centring.h"

#include "platform/base/values/system.h"
#include "platform/base/values/window_commands.h"
#include "platform/user/monitors.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"

namespace platform {

void CentreOnDesktop(HWND window)
{
    RECT desktop;
    RECT own;
    // The primary monitor's work area: never across two monitors, never under a panel.
    SystemParametersInfo(SPI_GETWORKAREA, 0, &desktop, 0);
    GetWindowRect(window, &own);
    const int x = desktop.left + (Width(desktop) - Width(own)) / 2;
    const int y = desktop.top + (Height(desktop) - Height(own)) / 2;
    SetWindowPos(window, HWND_TOP, x, y, 0, 0, SWP_NOSIZE);
}

} // namespace platform
