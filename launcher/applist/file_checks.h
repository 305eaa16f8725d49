#pragma once
// Testing that a file exists before a command uses it, telling the user when it does not; and
// the program that WIN.INI's [Extensions] section associates with a file extension.

#include "platform/base/types.h"

// TRUE when a start in directory (empty: the current directory) finds the file as a program or
// document, exactly as a button's start will: a bare name is an executable on PATH or a document
// in directory, a path is taken from directory. Otherwise beeps, shows "The requested file does
// not exist" owned by owner, and returns FALSE.
BOOL CheckFileExists(HWND owner, LPCSTR fileName, LPCSTR directory);

// extension is given without its dot; program is a PathBufferSize buffer. TRUE with the associated
// program (the entry's value up to its first blank or TAB, so "notepad.exe ^.txt" gives
// "notepad.exe"); FALSE for an empty extension or one without an entry.
BOOL AssociatedProgram(LPCSTR extension, LPSTR program);
