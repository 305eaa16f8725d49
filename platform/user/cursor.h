#pragma once
// Cursors: the standard shapes, and the one shown over the program's windows.

#include "platform/base/types.h"

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
// Shows the cursor over every window of the program; returns the one it replaces.
HCURSOR SetCursor(HCURSOR cursor);
