#pragma once
// Testing that a file exists before a command uses it, telling the user when it does not.

#include "platform/base/types.h"

// TRUE when a start in directory (empty: the current directory) finds the file as a program or
// document, exactly as a button's start will: a bare name is an executable on PATH or a document
// in directory, a path is taken from directory. Otherwise beeps, shows "The requested file does
// not exist" owned by owner, and returns FALSE.
BOOL CheckFileExists(HWND owner, LPCSTR fileName, LPCSTR directory);
