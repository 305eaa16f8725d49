#include "launcher/applist/open_file_record.h"

#include <unistd.h>

#include "launcher/applist/fixed_text.h"
#include "launcher/shell/program_state.h"

OPENFILENAME OpenFileRecord;

namespace {

// The size of the record in its original 16-bit layout, which is what the field declares.
constexpr DWORD RecordSize = 72;
// Room for an 8.3 name and its NUL, 8 + 1 + 3 + 1; a fileTitle that is not null must hold this
// many bytes.
constexpr DWORD FileTitleSize = 13;

} // namespace

void FillOpenFileName(HWND owner, LPCSTR filter, LPSTR fileBuffer, LPCSTR initialDirectory, LPSTR fileTitle)
{
    OpenFileRecord.lStructSize = RecordSize;
    OpenFileRecord.hwndOwner = owner;
    OpenFileRecord.hInstance = AppInstance;
    OpenFileRecord.lpstrFilter = filter;
    OpenFileRecord.lpstrCustomFilter = nullptr;
    OpenFileRecord.nMaxCustFilter = 0;
    // Filters count from 1, so the first pair is preselected.
    OpenFileRecord.nFilterIndex = 1;
    OpenFileRecord.lpstrFile = fileBuffer;
    OpenFileRecord.nMaxFile = PathBufferSize;
    OpenFileRecord.lpstrFileTitle = fileTitle;
    OpenFileRecord.nMaxFileTitle = FileTitleSize;
    OpenFileRecord.lpstrInitialDir = initialDirectory;
    OpenFileRecord.lpstrTitle = ProductName;
    OpenFileRecord.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    OpenFileRecord.lpstrDefExt = ".exe";
    OpenFileRecord.lCustData = 0;
    OpenFileRecord.lpfnHook = nullptr;
    OpenFileRecord.lpTemplateName = nullptr;
}

void CurrentDirectory(LPSTR directory)
{
    if (!::getcwd(directory, PathBufferSize))
        directory[0] = '\0';
}
