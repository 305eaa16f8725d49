#include "platform/commdlg/open_file_name.h"

#include <cstring>

#include "platform/base/text.h"
#include "platform/commdlg/file_filter.h"
#include "platform/commdlg/open_file_dialog.h"

namespace platform {
namespace {

std::string boundedText(const char* text, std::size_t size)
{
    return text ? std::string(text, strnlen(text, size)) : std::string();
}

// The offset of the file name in a full path, and of its extension (after the dot): the
// path's length when it has no extension, 0 when it ends in a dot.
WORD fileOffsetOf(const std::string& path)
{
    const auto separator = path.find_last_of("/\\");
    return static_cast<WORD>(separator == std::string::npos ? 0 : separator + 1);
}

WORD extensionOffsetOf(const std::string& path)
{
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < fileOffsetOf(path))
        return static_cast<WORD>(path.size());
    return static_cast<WORD>(dot + 1 == path.size() ? 0 : dot + 1);
}

} // namespace

Seam<OpenFileAnswer(const OpenFileRequest&)>& openFileSeam()
{
    static Seam<OpenFileAnswer(const OpenFileRequest&)> seam(&RunOpenFileDialog);
    return seam;
}

} // namespace platform

BOOL GetOpenFileName(OPENFILENAME* request)
{
    using namespace platform;
    if (!request || !request->lpstrFile || request->nMaxFile == 0)
        return FALSE;
    OpenFileRequest asked;
    asked.owner = request->hwndOwner;
    asked.title = request->lpstrTitle ? request->lpstrTitle : "Open";
    asked.initialDirectory = request->lpstrInitialDir ? request->lpstrInitialDir : "";
    asked.initialFile = boundedText(request->lpstrFile, request->nMaxFile);
    asked.filters = ParseFilterList(request->lpstrFilter);
    asked.filterIndex = request->nFilterIndex;
    asked.flags = request->Flags;
    asked.defaultExtension = request->lpstrDefExt ? request->lpstrDefExt : "";
    if (!asked.defaultExtension.empty() && asked.defaultExtension.front() == '.')
        asked.defaultExtension.erase(0, 1);

    const OpenFileAnswer answer = openFileSeam()(asked);
    const std::string& chosen = answer.path;
    // A path that does not fit is refused whole: a cut path would name another file.
    if (chosen.empty() || chosen.size() >= request->nMaxFile)
        return FALSE;
    CopyToBuffer(chosen, request->lpstrFile, static_cast<int>(request->nMaxFile));
    request->Flags = answer.readOnly ? (request->Flags | OFN_READONLY) : (request->Flags & ~OFN_READONLY);
    request->nFileOffset = fileOffsetOf(chosen);
    request->nFileExtension = extensionOffsetOf(chosen);
    if (request->lpstrFileTitle && request->nMaxFileTitle > 0)
        CopyToBuffer(chosen.substr(request->nFileOffset), request->lpstrFileTitle,
            static_cast<int>(request->nMaxFileTitle));
    return TRUE;
}
