#pragma once
// The program's one message queue. Posted messages come out before input, input before
// WM_PAINT; input is kept raw and turned into window messages only when it is taken out, so
// that what one input's handler changed (capture, focus) and posted applies to the next one.

#include <optional>

#include "platform/host/input_event.h"
#include "platform/user/messages.h"

namespace platform {

void QueuePostedMessage(const MSG& message);
void QueueInput(InputEvent event);
void QueueQuit(int exitCode);

// Takes the next message for the filter (a null window and 0, 0 take everything), or nothing
// when the queue has none right now. Does not wait.
std::optional<MSG> TakeMessage(HWND window, UINT first, UINT last, bool remove);

// Whether raw input is waiting: lets tests run the queue until it is drained.
bool HasPendingInput();

// Whether the release of the button is already waiting: the press being handled is over on the
// desktop, so nothing that lasts while the button is held (a window manager's move) may start.
bool IsReleaseQueued(MouseButton button);

// Throws away every queued message and pending quit: a test starts from an empty queue.
void ResetMessageQueue();

} // namespace platform
