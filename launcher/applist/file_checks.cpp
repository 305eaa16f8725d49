#include "launcher/applist/file_checks.h"

#include "launcher/shell/program_state.h"
#include "platform/base/values/message_boxes.h"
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
