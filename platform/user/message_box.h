#pragma once
// Message boxes and beeps. Both go through a seam so that tests answer and record them.

#include <string>

#include "platform/base/seam.h"
#include "platform/base/types.h"

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);
void MessageBeep(UINT type);

namespace platform {

struct MessageBoxRequest {
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    UINT style = 0;
};

// Answers a message box: returns IDOK, IDYES or IDNO.
Seam<int(const MessageBoxRequest&)>& messageBoxSeam();
// Sounds a beep of the given MB_ type (0 for the default beep).
Seam<void(UINT)>& messageBeepSeam();

} // namespace platform
