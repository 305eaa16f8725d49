#pragma once
// What assistive technologies (screen readers, through the desktop's accessibility bus) are told
// about each window: the platform describes its windows, the host hands the description to the
// toolkit's accessibility and reports the focus and changes. The interface is free of the toolkit.
//
// A window's surface is one accessible object; a control built on a toolkit widget shows as an
// unnamed pane that holds the widget, which the toolkit describes and which takes the name and
// description given here. What the platform draws itself without a window of its own (a message
// box's text and buttons) shows as parts of its window.

#include <string>
#include <vector>

#include "platform/base/types.h"

namespace platform::host {

class WindowSurface;

enum class AccessibleRole {
    Pane, // no role of its own: a control's holder, a frame drawn round others
    Window,
    Dialog,
    Alert,
    PushButton,
    Label,
    Graphic,
    ToolTip,
};

// Something the platform draws inside a window that has no window of its own.
struct AccessiblePart {
    AccessibleRole role = AccessibleRole::Label;
    std::string name;
    RECT rect = {}; // surface coordinates
    bool focused = false;
    bool isDefault = false;
};

struct AccessibleWindow {
    AccessibleRole role = AccessibleRole::Pane;
    std::string name;
    std::string description;
    std::string shortcut; // the access key as a desktop writes it: "Alt+P"
    bool focusable = false;
    bool focused = false;
    bool enabled = true;
    HWND labelFor = nullptr;   // the control a label names
    HWND labelledBy = nullptr; // the label that names a control
    std::vector<AccessiblePart> parts;
};

// Answered by the window table: what a window is, and the surface behind a handle.
class AccessibleWindows {
public:
    virtual AccessibleWindow describe(HWND window) const = 0;
    virtual WindowSurface* surfaceOf(HWND window) const = 0;

protected:
    ~AccessibleWindows() = default;
};

// The window table registers itself once; the toolkit's hook is installed with the application.
void SetAccessibleWindows(const AccessibleWindows* windows);
void InstallAccessibility();

// The name and description of the toolkit widget a control is built on (none: left alone).
void DescribeHostedControl(WindowSurface& surface, const std::string& name, const std::string& description);

// The focus moved to the window, or to one of its parts. A control built on a toolkit widget
// is reported by the toolkit itself when the widget takes the focus.
void ReportAccessibleFocus(WindowSurface& surface, int part = -1);
// The window's name (a label's text) changed.
void ReportAccessibleNameChange(WindowSurface& surface);

} // namespace platform::host
