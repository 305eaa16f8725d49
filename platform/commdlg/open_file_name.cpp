#include "platform/commdlg/open_file_name.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/base/text.h"
#include "platform/commdlg/file_filter.h"
#include "platform/commdlg/typed_file_name.h"
#include "platform/host/open_file_dialog.h"
#include "platform/base/values/messages.h"
#include "platform/user/messages.h"
#include "platform/user/modal_loop.h"

namespace platform {
namespace {

bool isDirectory(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

std::string currentDirectory()
{
    std::error_code error;
    const auto path = std::filesystem::current_path(error);
    return error ? std::string() : path.string();
}

// Where the dialog starts: a starting name with an existing directory starts there, else the
// initial directory, else the current one.
host::OpenFileDialogSetup setupFor(const OpenFileRequest& request)
{
    host::OpenFileDialogSetup setup;
    setup.title = request.title;
    setup.directory = isDirectory(request.initialDirectory) ? request.initialDirectory : currentDirectory();
    setup.fileName = request.initialFile;
    if (const auto split = request.initialFile.find_last_of("/\\"); split != std::string::npos) {
        std::string directory = request.initialFile.substr(0, split + 1);
        if (isDirectory(directory)) {
            setup.directory = std::move(directory);
            setup.fileName = request.initialFile.substr(split + 1);
        }
    }
    for (const auto& [description, patterns] : request.filters)
        setup.filterNames.push_back(description);
    setup.selectedFilter = request.filterIndex > 0 ? request.filterIndex - 1 : 0;
    setup.lists = [filters = request.filters](std::size_t filter, const std::string& path) {
        return filter >= filters.size() || ListsFile(path, filters[filter].second);
    };
    setup.accept = [extension = request.defaultExtension, flags = request.flags](const std::string& path) {
        const std::string completed = CompleteTypedFileName(path, extension);
        return host::AcceptedName{completed, RefusalOf(completed, flags)};
    };
    // Wakes the modal loop, which waits for messages, once the dialog is done.
    setup.finished = [] { PostMessage(nullptr, WM_NULL, 0, 0); };
    return setup;
}

std::string runOpenFileDialog(const OpenFileRequest& request)
{
    host::OpenFileDialog dialog(setupFor(request));
    dialog.open();
    RunModalLoop(request.owner, [&dialog] { return dialog.isFinished(); });
    return dialog.chosenPath();
}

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

Seam<std::string(const OpenFileRequest&)>& openFileSeam()
{
    static Seam<std::string(const OpenFileRequest&)> seam(&runOpenFileDialog);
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

    const std::string chosen = openFileSeam()(asked);
    // A path that does not fit is refused whole: a cut path would name another file.
    if (chosen.empty() || chosen.size() >= request->nMaxFile)
        return FALSE;
    CopyToBuffer(chosen, request->lpstrFile, static_cast<int>(request->nMaxFile));
    request->nFileOffset = fileOffsetOf(chosen);
    request->nFileExtension = extensionOffsetOf(chosen);
    if (request->lpstrFileTitle && request->nMaxFileTitle > 0)
        CopyToBuffer(chosen.substr(request->nFileOffset), request->lpstrFileTitle,
            static_cast<int>(request->nMaxFileTitle));
    return TRUE;
}
