/*
 * Turns a surface's widget into a frameless window that stays on top, bypasses the X11 window
 * manager and takes no focus when shown.
 */
#include "platform/host/menu_window.h"

#include <QWidget>

#include "platform/host/window_surface.h"

namespace platform::host {

void MakeMenuWindow(WindowSurface& surface)
{
    QWidget* widget = surface.widget();
    // Changing the flags hides a widget that is already visible.
    widget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint
        | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
}

} // namespace platform::host
