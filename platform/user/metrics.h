#pragma once
// System metrics.

#include "platform/base/types.h"

int GetSystemMetrics(int index);

namespace platform {

// Makes the screen report this size (tests); a size of 0 x 0 goes back to the real screen.
void SetScreenSizeForTesting(int width, int height);
// The size SetScreenSizeForTesting fixed; 0 x 0 when none.
SIZE ScreenSizeForTesting();

} // namespace platform
