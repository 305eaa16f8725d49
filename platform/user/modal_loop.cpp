/*
 * Pulls messages from the queue, offers each to the dialog keyboard interface first and dispatches
 * what that leaves, in a main loop that ends on WM_QUIT and a modal loop that also ends on a
 * condition.
 */
#include "platform/user/modal_loop.h"

#include "platform/user/dialog_keys.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {

void RunModalLoop(HWND owner, const std::function<bool()>& finished)
{
    const HWND ownerTop = TopLevelOf(owner);
    // An owner that is already disabled, for instance by an outer modal loop, stays disabled when
    // this one ends.
    const bool reenable = ownerTop && IsWindowEnabled(ownerTop);
    if (reenable)
        EnableWindow(ownerTop, FALSE);
    MSG message;
    while (!finished()) {
        if (!GetMessage(&message, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (!PreTranslateMessage(message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    }
    // A handler run by the loop may have destroyed the owner.
    if (reenable && IsWindow(ownerTop))
        EnableWindow(ownerTop, TRUE);
}

int RunMessageLoop()
{
    MSG message;
    while (GetMessage(&message, nullptr, 0, 0)) {
        if (PreTranslateMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    return static_cast<int>(message.wParam);
}

bool PreTranslateMessage(MSG& message)
{
    const HWND top = TopLevelOf(message.hwnd);
    return top && IsDialogWindow(top) && IsDialogMessage(top, &message);
}

} // namespace platform
