#include "launcher/applist/file_checks.h"

#include <cstring>

#include "launcher/applist/command_line.h"
#include "launcher/applist/fixed_text.h"
#include "launcher/applist/missing_mark.h"
#include "launcher/shell/program_state.h"
#include "platform/base/values/message_boxes.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/program_search.h"
#include "platform/user/message_box.h"

BOOL CheckFileExists(HWND owner, LPCSTR fileName, LPCSTR directory)
{
    if (fileName && platform::FindProgramOrDocument(fileName, directory ? directory : ""))
        return TRUE;
    MessageBeep(0);
    MessageBox(owner, "The requested file does not exist", ProductName, MB_OK);
    return FALSE;
}

BOOL AssociatedProgram(LPCSTR extension, LPSTR program)
{
    if (extension[0] == '\0')
        return FALSE;
    GetProfileString("Extensions", extension, MissingMark, program, PathBufferSize);
    if (std::strcmp(program, MissingMark) == 0)
        return FALSE;
    ProgramFromCommandLine(program, program);
    return TRUE;
}
