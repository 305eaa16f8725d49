#pragma once
// How the desktop is to treat a top-level window: what the platform decides from its own
// record of the window, handed to the window manager as EWMH and ICCCM hints.

class QWidget;

namespace platform::host {

enum class WindowRole {
    Normal,        // an application window: on the current workspace, in task lists
    Dialog,        // a dialog box: as Normal, and floated by tiling managers
    DesktopObject, // part of the desktop: on every workspace, in no task list or pager, never tiled
    DesktopTip,    // a desktop object's pop-up note (a button's title): as DesktopObject, a tooltip
    DesktopIcon,   // a minimised window's desktop icon: a desktop object that the window switcher
                   // (Alt+Tab) still reaches, so that the keyboard finds it from other programs
    PopupMenu,     // an open menu, which keeps clear of the window manager on its own
};

// Whether the role makes the window part of the desktop.
constexpr bool IsDesktopRole(WindowRole role)
{
    return role == WindowRole::DesktopObject || role == WindowRole::DesktopTip || role == WindowRole::DesktopIcon;
}

struct WindowHints {
    WindowRole role = WindowRole::Normal;
    bool owned = false; // kept with the window that owns it: no task list or pager entry of its own
    bool modal = false; // its owner takes no input while it is there
    bool operator==(const WindowHints&) const = default;
};

// Whether desktop objects are kept away from the running window manager altogether (override
// redirect): a manager that would resize or tile them whatever their hints say.
bool DesktopObjectsBypassManager();

// Hands the hints to the window manager: as properties before the window is mapped, by client
// messages to the root window once it is. Does nothing away from X11. A window mapped before
// may keep window states of others (the toolkit's, a manager's) once withdrawn, which are read
// and kept; a window never mapped has none.
void ApplyWindowHints(QWidget& window, const WindowHints& hints, bool mappedBefore);

// Puts a window that bypasses the window manager at the bottom of the stacking order, below
// every managed window.
void LowerToBottom(QWidget& window);

// Types a window that bypasses the window manager as drag feedback (a drag outline), which a
// compositor draws without a shadow.
void MarkAsDragFeedback(QWidget& window);

} // namespace platform::host
