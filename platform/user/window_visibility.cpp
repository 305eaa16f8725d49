// Showing, hiding, minimising and restoring windows, and enabling them.
#include "platform/base/values/messages.h"
#include "platform/base/values/system.h"
#include "platform/base/values/window_commands.h"
#include "platform/gdi/device_context.h"
#include "platform/host/window_surface.h"
#include "platform/user/desktop_icon_row.h"
#include "platform/user/focus.h"
#include "platform/user/input_translation.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/non_client.h"
#include "platform/user/paint.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

// Turns a window into its desktop icon: its rectangle becomes an icon slot, and the former one is
// set aside for restore.
void minimize(WindowRecord& record)
{
    // A second call would save the icon's slot as the place to return to.
    if (record.minimized)
        return;
    record.restoredRect = record.rect;
    record.minimized = true;
    ForgetLastClick();
    record.rect = FreeDesktopIconSlot(record.handle);
    // Only the surfaces of the direct children are hidden. Their visible flags stay as they are,
    // so restore can bring each one back from its own state.
    for (HWND child : record.children)
        if (auto* childRecord = FindWindowRecord(child); childRecord && childRecord->surface)
            childRecord->surface->setShown(false);
    SyncSurface(record);
    InvalidateRect(record.handle, nullptr, TRUE);
}

void restore(WindowRecord& record)
{
    if (!record.minimized)
        return;
    // Cleared before the surfaces are synchronised, so they are brought up to date from the
    // restored state.
    record.minimized = false;
    record.rect = record.restoredRect;
    ForgetLastClick();
    SyncSurface(record);
    for (HWND child : record.children)
        if (auto* childRecord = FindWindowRecord(child))
            SyncSurface(*childRecord);
    InvalidateRect(record.handle, nullptr, TRUE);
}

// A window that becomes visible is erased at once, as the desktop does when it shows a window,
// so that what is drawn into it right after it is shown stays until its next paint.
void eraseNow(HWND window)
{
    const HDC dc = GetDC(window);
    const bool erased = SendMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) != 0;
    ReleaseDC(window, dc);
    // Looked up again because the erase handler may have destroyed the window. If the handler
    // returned zero, needsErase stays as it was.
    if (auto* record = FindWindowRecord(window); record && erased)
        record->needsErase = false;
}

} // namespace
} // namespace platform

// Returns whether the window was visible before the call, not whether the call succeeded; a dead
// handle also gives FALSE.
BOOL ShowWindow(HWND window, int command)
{
    auto* record = platform::FindWindowRecord(window);
    if (!record)
        return FALSE;
    const BOOL wasVisible = record->visible ? TRUE : FALSE;
    const bool topLevel = !record->isChild();
    bool activate = false;
    switch (command) {
    case SW_HIDE:
        if (!record->visible)
            return wasVisible;
        record->visible = false;
        platform::SyncSurface(*record);
        // Hiding the active window clears its state and passes on its owner. Otherwise the focus
        // is dropped if it lies in the window or one below it, so that keys do not go to something
        // hidden.
        if (GetActiveWindow() == window)
            platform::ForgetWindowState(window, record->owner);
        else if (GetFocus() && (GetFocus() == window || IsChild(window, GetFocus())))
            SetFocus(nullptr);
        return wasVisible;
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_SHOWMINIMIZED:
        // A child is not turned into an icon; for it these commands only make it visible, in the
        // code after the switch.
        if (topLevel) {
            platform::minimize(*record);
            // Only SW_SHOWMINIMIZED activates the icon; the other two commands give up the
            // activation if this window had it.
            if (command == SW_SHOWMINIMIZED)
                activate = true;
            else if (GetActiveWindow() == window)
                SetActiveWindow(nullptr);
        }
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        // Does nothing to a window that is not minimised, so both commands also serve to show a
        // window normally.
        platform::restore(*record);
        activate = topLevel;
        break;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE: break;
    // Other commands, SW_SHOW among them, show and activate without restoring, so a minimised
    // window stays an icon.
    default: activate = topLevel; break;
    }
    // WM_SHOWWINDOW and the first erase belong to the change from hidden to visible; showing a
    // visible window again only synchronises its surface.
    if (!record->visible) {
        record->visible = true;
        platform::SyncSurface(*record);
        SendMessage(window, WM_SHOWWINDOW, TRUE, 0);
        InvalidateRect(window, nullptr, TRUE);
        if (!IsIconic(window))
            platform::eraseNow(window);
    } else {
        platform::SyncSurface(*record);
    }
    // A disabled window is shown but not activated.
    if (activate && record->enabled)
        SetActiveWindow(window);
    return wasVisible;
}

// Requires the window and each parent up to the top level to be visible, so a shown button in a
// hidden dialog gives FALSE. A minimised window still counts as visible.
BOOL IsWindowVisible(HWND window)
{
    if (window == GetDesktopWindow())
        return TRUE;
    for (auto* record = platform::FindWindowRecord(window); record;
         record = platform::FindWindowRecord(record->parent)) {
        if (!record->visible)
            return FALSE;
        if (!record->isChild())
            return TRUE;
    }
    return FALSE;
}

BOOL IsIconic(HWND window)
{
    const auto* record = platform::FindWindowRecord(window);
    return record && record->minimized ? TRUE : FALSE;
}

// Returns whether the window was disabled before: disabling an enabled window gives FALSE, and
// enabling it again gives TRUE.
BOOL EnableWindow(HWND window, BOOL enable)
{
    auto* record = platform::FindWindowRecord(window);
    if (!record)
        return FALSE;
    const BOOL wasDisabled = record->enabled ? FALSE : TRUE;
    const bool enabled = enable != FALSE;
    // Setting the same state again sends no WM_ENABLE and causes no repaint.
    if (record->enabled == enabled)
        return wasDisabled;
    record->enabled = enabled;
    // The focus is dropped before WM_ENABLE is sent, and also when it lies in a descendant, whose
    // own enabled flag is not changed.
    if (!enabled && GetFocus() && (GetFocus() == window || IsChild(window, GetFocus())))
        SetFocus(nullptr);
    SendMessage(window, WM_ENABLE, enabled ? TRUE : FALSE, 0);
    InvalidateRect(window, nullptr, TRUE);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND window)
{
    const auto* record = platform::FindWindowRecord(window);
    // Looks at the window's own flag only: a control in a disabled dialog can still count as
    // enabled.
    return record && record->enabled ? TRUE : FALSE;
}
