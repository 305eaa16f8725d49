#pragma once
// Modal loops (message boxes, modal dialogs, the open-file dialog): the owner is disabled and
// every other window of the program keeps working, because the loop goes on dispatching.

#include <functional>

#include "platform/base/types.h"
#include "platform/user/messages.h"

namespace platform {

// Runs the message loop until finished() says so. The owner (and its top-level window) is
// disabled for the duration. A WM_QUIT met on the way ends the loop and is put back.
void RunModalLoop(HWND owner, const std::function<bool()>& finished);

// A press on a window that a modal loop disabled: brings the modal window that disabled it (the
// innermost one, when that window runs a modal loop of its own) to the front and activates it.
void BringModalWindowForward(HWND disabled);

// The program's main message loop: runs until WM_QUIT and returns its code.
int RunMessageLoop();

// What every message loop does with a message before dispatching it: the keyboard interface
// of dialogs. True when the message was handled.
bool PreTranslateMessage(MSG& message);

} // namespace platform
