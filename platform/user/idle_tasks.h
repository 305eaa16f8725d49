#pragma once
// Work done each time the message loop is about to wait: the end of a burst of calls.

namespace platform {

void RunIdleTasks();

} // namespace platform
