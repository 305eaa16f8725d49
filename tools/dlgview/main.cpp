// dlgview SCRIPT NAME: reads a resource script from disk and shows its dialog NAME until the
// dialog is closed (its system menu's Close, OK, Cancel or Esc).
#include <cstdio>

#include "platform/base/values/message_boxes.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/window_commands.h"
#include "platform/resources/script_module.h"
#include "platform/user/dialog.h"
#include "platform/user/messages.h"
#include "platform/user/modal_loop.h"
#include "platform/user/window.h"

namespace {

BOOL viewerProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            DestroyWindow(dialog);
        return TRUE;
    case WM_DESTROY: PostQuitMessage(0); return TRUE;
    default: return FALSE;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCRIPT NAME\n", argv[0]);
        return 2;
    }
    const HINSTANCE module = platform::RegisterScriptModule(argv[1]);
    if (!module) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const HWND dialog = CreateDialog(module, argv[2], nullptr, &viewerProcedure);
    if (!dialog) {
        std::fprintf(stderr, "%s: no dialog %s in %s\n", argv[0], argv[2], argv[1]);
        return 1;
    }
    if (!IsWindowVisible(dialog))
        ShowWindow(dialog, SW_SHOWNORMAL);
    return platform::RunMessageLoop();
}
