#pragma once
// The common open-file dialog.

#include <string>
#include <utility>
#include <vector>

#include "platform/base/seam.h"
#include "platform/base/types.h"

struct OPENFILENAME {
    DWORD lStructSize = 0;
    HWND hwndOwner = nullptr;
    HINSTANCE hInstance = nullptr;
    LPCSTR lpstrFilter = nullptr;
    LPSTR lpstrCustomFilter = nullptr;
    DWORD nMaxCustFilter = 0;
    DWORD nFilterIndex = 0;
    LPSTR lpstrFile = nullptr;
    DWORD nMaxFile = 0;
    LPSTR lpstrFileTitle = nullptr;
    DWORD nMaxFileTitle = 0;
    LPCSTR lpstrInitialDir = nullptr;
    LPCSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
    WORD nFileOffset = 0;
    WORD nFileExtension = 0;
    LPCSTR lpstrDefExt = nullptr;
    LPARAM lCustData = 0;
    FARPROC lpfnHook = nullptr;
    LPCSTR lpTemplateName = nullptr;
};

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

// Nonzero when the user chose a file (its full path is then in lpstrFile, and OFN_READONLY in
// Flags says whether Read Only was checked); zero when the user cancelled or the dialog could
// not be shown.
BOOL GetOpenFileName(OPENFILENAME* request);

namespace platform {

// What a test sees of an open-file request, and what its answer is.
struct OpenFileRequest {
    HWND owner = nullptr;
    std::string title;
    std::string initialDirectory;
    std::string initialFile;
    std::vector<std::pair<std::string, std::string>> filters; // description, patterns
    DWORD filterIndex = 0;
    DWORD flags = 0;
    std::string defaultExtension; // without its dot
};

// The answer: the chosen full path, or an empty text for Cancel, and whether the user asked
// for the file to be opened read-only. A test may answer with the path alone.
struct OpenFileAnswer {
    OpenFileAnswer(std::string chosenPath = {}, bool chosenReadOnly = false)
        : path(std::move(chosenPath)), readOnly(chosenReadOnly)
    {
    }
    std::string path;
    bool readOnly = false;
};

Seam<OpenFileAnswer(const OpenFileRequest&)>& openFileSeam();

} // namespace platform
