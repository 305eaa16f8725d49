#pragma once
// Which top-level windows are part of the desktop rather than application windows: a
// minimised window (a desktop icon), and a captionless pop-up that no window on the desktop
// owns (a hidden host window owns the launcher's desktop buttons) or that a desktop object
// owns (a button's title pop-up). They stand on every workspace and in no task list.

#include <string>

#include "platform/base/types.h"
#include "platform/host/window_role.h"

namespace platform {

struct WindowRecord;

host::WindowRole WindowRoleOf(const WindowRecord& record);

// The name the desktop gives a window (task lists, window switchers, WM_NAME) when it is not
// the window's text: a desktop button has no text, but the desktop knows it by its
// application's title. An empty name goes back to the window's text.
void SetDesktopName(HWND window, const std::string& name);

// The name the desktop shows for the window.
std::string DesktopNameOf(const WindowRecord& record);

} // namespace platform
