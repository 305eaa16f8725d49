#pragma once
// The program that WIN.INI's [Extensions] section associates with a file extension.

#include "platform/base/types.h"

// extension is given without its dot; program is a PathBufferSize buffer. TRUE with the associated
// program (the entry's value up to its first blank or TAB, so "notepad.exe ^.txt" gives
// "notepad.exe"); FALSE for an empty extension or one without an entry.
BOOL AssociatedProgram(LPCSTR extension, LPSTR program);
