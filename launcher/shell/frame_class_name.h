#pragma once
// The class name shared by the launcher's frame windows (the host, the desktop buttons and
// their title pop-ups): the program file's base name, at most 8 characters, and "Window".

#include "platform/base/types.h"

// Works the name out once per run, from the module's program file; later calls return it as is.
LPCSTR FrameClassName(HINSTANCE module);
