/*
 * Looks the extension up in WIN.INI and cuts the value down to its program within the caller's own
 * buffer.
 */
#include "launcher/applist/associations.h"

#include <cstring>

#include "launcher/applist/command_line.h"
#include "launcher/applist/fixed_text.h"
#include "launcher/applist/missing_mark.h"
#include "platform/kernel/profile.h"

BOOL AssociatedProgram(LPCSTR extension, LPSTR program)
{
    if (extension[0] == '\0')
        return FALSE;
    GetProfileString("Extensions", extension, MissingMark, program, PathBufferSize);
    if (std::strcmp(program, MissingMark) == 0)
        return FALSE;
    // A quoted program keeps its blanks and loses its quotes.
    ProgramFromCommandLine(program, program);
    return TRUE;
}
