#pragma once
// How many icons a file holds, as the icon service counts them.

#include "platform/base/types.h"

// 0 for a file without icons, or no such file.
int IconCount(LPCSTR file);
