#pragma once
// How the desktop is to treat a top-level window: what the platform decides from its own
// record of the window, handed to the window manager as EWMH and ICCCM hints.

class QWidget;

namespace platform::host {

enum class WindowRole {
    Normal,        // an application window: on the current workspace, in task lists
    Dialog,        // a dialog box: as Normal, and floated by tiling managers
    DesktopObject, // part of the desktop: on every workspace, in no task list or pager, never tiled
    DesktopIcon,   // a minimised window's desktop icon: a desktop object that the window switcher
                   // (Alt+Tab) still reaches, so that the keyboard finds it from other programs
};

constexpr bool IsDesktopObject(WindowRole role)
{
    return role == WindowRole::DesktopObject || role == WindowRole::DesktopIcon;
}

// Whether desktop objects are kept away from the running window manager altogether (override
// redirect): a manager that would resize or tile them whatever their hints say.
bool DesktopObjectsBypassManager();

// Hands the role to the window manager: as properties before the window is mapped, by client
// messages to the root window once it is. Does nothing away from X11.
void ApplyWindowRole(QWidget& window, WindowRole role);

} // namespace platform::host
