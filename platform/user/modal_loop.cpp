#include "platform/user/modal_loop.h"

#include "platform/base/values/messages.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/base/values/window_commands.h"
#include "platform/host/window_surface.h"
#include "platform/user/dialog_keys.h"
#include "platform/user/focus.h"
#include "platform/user/key_state.h"
#include "platform/user/menu.h"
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

namespace {

// The shown modal window that the window owns, the latest made when there are several.
WindowRecord* modalWindowOf(HWND owner)
{
    WindowRecord* found = nullptr;
    for (HWND window : TopLevelWindows())
        if (auto* record = FindWindowRecord(window); record->modal && record->visible && record->owner == owner)
            found = record;
    return found;
}

// Shift+F10 and the Menu key: the desktop's keys for a context menu.
bool opensSystemMenu(const MSG& message)
{
    const auto key = static_cast<int>(message.wParam);
    if (message.message == WM_KEYDOWN && key == VK_APPS)
        return true;
    return message.message == WM_SYSKEYDOWN && key == VK_F10 && GetKeyState(VK_SHIFT) < 0
        && GetKeyState(VK_CONTROL) >= 0 && !(message.lParam & (1 << 29));
}

} // namespace

void BringModalWindowForward(HWND disabled)
{
    WindowRecord* modal = modalWindowOf(TopLevelOf(disabled));
    while (modal && !modal->enabled)
        if (WindowRecord* inner = modalWindowOf(modal->handle))
            modal = inner;
        else
            break;
    if (!modal || !modal->enabled)
        return;
    // Already the active window to the platform, it may still lie below its owner on the desktop.
    if (GetActiveWindow() == modal->handle && modal->surface)
        modal->surface->activate();
    else
        SetActiveWindow(modal->handle);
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
    if (opensSystemMenu(message)) {
        // Where the window manager takes Alt+Space for its own menu, these keys still reach
        // the window's; a window without one ignores them.
        if (top && GetSystemMenu(top, FALSE))
            PostMessage(top, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        return true;
    }
    return top && IsDialogWindow(top) && IsDialogMessage(top, &message);
}

} // namespace platform
