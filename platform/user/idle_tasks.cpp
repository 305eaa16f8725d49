#include "platform/user/idle_tasks.h"

namespace platform {

void RunIdleTasks() {}

} // namespace platform
