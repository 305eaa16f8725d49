#pragma once
// The help viewer: shows a program's help file.

#include <string>

#include "platform/base/seam.h"
#include "platform/base/types.h"

inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr UINT HELP_QUIT = 0x0002;
inline constexpr UINT HELP_INDEX = 0x0003;
inline constexpr UINT HELP_CONTENTS = 0x0003;

BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, DWORD data);

namespace platform {

struct HelpRequest {
    HWND window = nullptr;
    std::string helpFile; // as the program named it
    UINT command = 0;
    DWORD data = 0;
};

Seam<BOOL(const HelpRequest&)>& helpSeam();

} // namespace platform
