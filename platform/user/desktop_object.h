#pragma once
// Which top-level windows are part of the desktop rather than application windows: a
// minimised window (a desktop icon), and a captionless pop-up that no window on the desktop
// owns (a hidden host window owns the launcher's desktop buttons) or that a desktop object
// owns (a button's title pop-up). They stand on every workspace and in no task list. Windows
// with a shown owner are kept with it.

#include <string>

#include "platform/base/types.h"
#include "platform/host/window_role.h"

namespace platform {

struct WindowRecord;

host::WindowRole WindowRoleOf(const WindowRecord& record);

// The window that a top-level window is kept with on the desktop (above it, with no task list
// entry of its own): its owner, when that is shown and the window is an application window or
// a dialog rather than part of the desktop or an open menu. Null otherwise.
const WindowRecord* DesktopOwnerOf(const WindowRecord& record);

// Everything the desktop is told about how to treat the window.
host::WindowHints WindowHintsOf(const WindowRecord& record);

// The name the desktop gives a window (task lists, window switchers, WM_NAME) when it is not
// the window's text: a desktop button has no text, but the desktop knows it by its
// application's title. An empty name goes back to the window's text.
void SetDesktopName(HWND window, const std::string& name);

// The name the desktop shows for the window.
std::string DesktopNameOf(const WindowRecord& record);

} // namespace platform
