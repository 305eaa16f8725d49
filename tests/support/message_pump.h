#pragma once
// Runs the program's message queue in tests: dispatches everything that is queued (posted
// messages, raw input, paints) until nothing is left, the way the message loop would.

#include "platform/user/messages.h"

namespace test {

// Dispatches queued messages until the queue is empty; returns how many were dispatched.
// A WM_QUIT met on the way is put back and ends the pumping.
int PumpMessages();

} // namespace test
