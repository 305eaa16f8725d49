/*
 * Passes idle time on to the profile code's pending writes.
 */
#include "platform/user/idle_tasks.h"

#include "platform/kernel/profile.h"

namespace platform {

void RunIdleTasks() { FlushProfileWrites(); }

} // namespace platform
