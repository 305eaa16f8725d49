#pragma once
// Turning raw host input into window messages, at the moment the message loop takes it: mouse
// input goes to the capturing window or the window under the cursor, keys to the focus window.

#include <memory>
#include <optional>

#include "platform/host/input_event.h"
#include "platform/user/messages.h"

namespace platform {

// The message for one raw input event, or nothing when it has none (it was handled by the
// platform itself, as a caption drag or a click on a disabled window is).
std::optional<MSG> TranslateInput(const InputEvent& event);

// Forgets the last click, so that the next press starts a double-click afresh. A window that
// changes between a desktop icon and an open window does this: a press on what is there now
// never pairs with one on what was there before.
void ForgetLastClick();

// Posts WM_CHAR (WM_SYSCHAR) for a key message that typed characters; false for other messages.
bool PostCharactersOf(const MSG& message);

// The host's own event behind an input message the loop took last, or null.
std::shared_ptr<void> HostEventOf(const MSG& message);
// The same for the message a window procedure is handling, which carries no time.
std::shared_ptr<void> HostEventOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace platform
