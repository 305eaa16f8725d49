#pragma once
// Testing that a file exists before a command uses it, telling the user when it does not.

#include "platform/base/types.h"

// TRUE when the file is found (a bare name along the platform's file search); otherwise beeps,
// shows "The requested file does not exist" owned by owner, and returns FALSE.
BOOL CheckFileExists(HWND owner, LPCSTR fileName);
