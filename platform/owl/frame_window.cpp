/*
 * Presets a top-level window's attributes; CW_USEDEFAULT in X and W leaves position and size to
 * the system.
 */
#include "platform/owl/frame_window.h"

#include "platform/base/values/window_styles.h"

TFrameWindow::TFrameWindow(TWindow* parent, LPCSTR title, TWindow* clientWindow, bool, HINSTANCE module)
    : TWindow(parent, title, module), clientWindow_(clientWindow)
{
    Attr.Style = WS_OVERLAPPEDWINDOW;
    Attr.X = CW_USEDEFAULT;
    Attr.Y = 0;
    Attr.W = CW_USEDEFAULT;
    Attr.H = 0;
}
