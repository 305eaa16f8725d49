#pragma once
// The launcher's entry point.

#include "platform/base/types.h"

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
