#pragma once
// A top-level window with nothing but the default processing, for tests that need an owner or
// another window to take the activation.

#include "platform/base/types.h"

namespace test {

// A window of the class "TestPlainWindow" (registered on first use) at the given place, owned by
// owner when it is given.
HWND CreatePlainWindow(DWORD style, RECT place = RECT{0, 0, 50, 50}, HWND owner = nullptr);

} // namespace test
