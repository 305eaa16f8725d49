/*
 * Returns the requested count unchanged and keeps no state.
 */
#include "platform/kernel/task.h"

UINT SetHandleCount(UINT count) { return count; }
