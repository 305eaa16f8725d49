#pragma once
// Defaults the manager dialog derives from a chosen program: its title and working directory.

#include "platform/base/types.h"

// The program's base name (at most 8 characters) with every capital after the first character
// made small: C:\WINDOWS\NOTEPAD.EXE gives "Notepad". title holds at least 9 bytes.
void DefaultTitle(LPCSTR programPath, LPSTR title);

// The drive and directory of the program, with the directory's final separator:
// C:\WINDOWS\NOTEPAD.EXE gives "C:\WINDOWS\", /usr/bin/gedit "/usr/bin/", a bare name "".
// directory holds PathBufferSize bytes; the directory is kept whole as far as it fits.
void ProgramDirectory(LPCSTR programPath, LPSTR directory);
