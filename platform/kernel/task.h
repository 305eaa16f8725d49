#pragma once
// Task-wide settings.

#include "platform/base/types.h"

// The host has no per-task limit on open files: the requested count is granted as it is.
UINT SetHandleCount(UINT count);
