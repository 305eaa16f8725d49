/*
 * Probes with OF_EXIST, which opens the file and closes it again, so a successful check leaves no
 * handle for the caller to close.
 */
#include "launcher/applist/file_checks.h"

#include "launcher/shell/program_state.h"
#include "platform/base/values/message_boxes.h"
#include "platform/kernel/file_search.h"
#include "platform/user/message_box.h"

BOOL CheckFileExists(HWND owner, LPCSTR fileName)
{
    OFSTRUCT found;
    if (OpenFile(fileName, &found, OF_EXIST) != HFILE_ERROR)
        return TRUE;
    MessageBeep(0);
    MessageBox(owner, "The requested file does not exist", ProductName, MB_OK);
    return FALSE;
}
