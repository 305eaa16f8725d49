#pragma once
// Raw input as the host reports it, before it becomes window messages.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/types.h"

namespace platform {

enum class InputKind {
    MouseMove,
    MouseDown,
    MouseUp,
    KeyDown,
    KeyUp,
    CloseRequest, // the desktop asked a top-level window to close
    Moved,        // the desktop moved a top-level window (a caption drag)
    Notification, // a host control reported a user action (a WM_COMMAND notification)
    FileDrop,     // local files were dropped on a window that accepts them
};

enum class MouseButton { None, Left, Right, Middle };

struct InputEvent {
    InputKind kind = InputKind::MouseMove;
    HWND window = nullptr; // the window the host delivered the event to
    POINT screen{};        // cursor position (mouse, FileDrop), new top-left corner (Moved)
    MouseButton button = MouseButton::None;
    bool leftHeld = false;
    bool rightHeld = false;
    bool middleHeld = false;
    bool shift = false;
    bool control = false;
    bool alt = false;
    int virtualKey = 0;
    int scanCode = 0;
    bool autoRepeat = false;
    std::string text{}; // characters a key press types
    UINT notificationCode = 0;
    std::vector<std::string> files{};  // the dropped local paths, in the order of the drop
    DWORD time = 0;                    // milliseconds
    std::shared_ptr<void> hostEvent{}; // the host's own event, for controls that replay it
};

} // namespace platform
