#pragma once
// The installer's entry point.

#include "platform/base/types.h"

// Registers the class "Tollis" (unless a previous instance has), creates the hidden main window,
// whose creation runs the installation, and runs the message loop. Returns the exit status.
int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
