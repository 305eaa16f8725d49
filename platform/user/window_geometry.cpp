// Window positions and sizes, and coordinate conversion.
#include "platform/base/values/messages.h"
#include "platform/base/values/system.h"
#include "platform/base/values/window_commands.h"
#include "platform/host/window_surface.h"
#include "platform/user/desktop.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/monitors.h"
#include "platform/user/non_client.h"
#include "platform/user/paint.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

// The screen position of a window's client area.
POINT clientOrigin(const WindowRecord& record)
{
    // For a child, GetWindowRect converts through the parent's client origin and so comes back
    // here one level up, until a top-level window ends the recursion. With a top-level window at
    // (100, 50), its client area inset by (4, 24) and a child at (10, 10), the child's rectangle
    // starts at (114, 84).
    RECT windowRect;
    GetWindowRect(record.handle, &windowRect);
    const RECT client = ClientAreaInWindow(record);
    return POINT{windowRect.left + client.left, windowRect.top + client.top};
}

// Moves a point by the window's client origin: +1 from client to screen, -1 back.
BOOL shiftByClientOrigin(HWND window, POINT& point, int direction)
{
    // Desktop coordinates are screen coordinates already, so the point stays unchanged.
    if (window == GetDesktopWindow())
        return TRUE;
    const auto* record = FindWindowRecord(window);
    if (!record)
        return FALSE;
    const POINT origin = clientOrigin(*record);
    point.x += direction * origin.x;
    point.y += direction * origin.y;
    return TRUE;
}

// Gives a window its new rectangle, in the same coordinates as record.rect, and tells the surface
// and then the window procedure. The rectangle is stored before the messages go out, so handlers
// that ask for the position or size get the new values.
void place(WindowRecord& record, const RECT& rect, bool repaint)
{
    // Both comparisons need the old rectangle and so come before the assignment.
    const bool resized = Width(rect) != Width(record.rect) || Height(rect) != Height(record.rect);
    const bool moved = rect.left != record.rect.left || rect.top != record.rect.top;
    record.rect = rect;
    SyncSurface(record);
    if (moved)
        SendMessage(record.handle, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(rect.left), static_cast<WORD>(rect.top)));
    if (resized)
        SendMessage(record.handle, WM_SIZE, 0,
            MAKELPARAM(static_cast<WORD>(Width(ClientAreaInWindow(record))),
                static_cast<WORD>(Height(ClientAreaInWindow(record)))));
    // A plain move does not invalidate anything unless the caller asks for it; a new size
    // invalidates the whole client area.
    if (resized || repaint)
        InvalidateRect(record.handle, nullptr, TRUE);
}

} // namespace
} // namespace platform

HWND GetDesktopWindow() { return platform::DesktopHandle(); }

BOOL GetWindowRect(HWND window, RECT* rect)
{
    if (window == GetDesktopWindow()) {
        *rect = platform::VirtualDesktopRect();
        return TRUE;
    }
    const auto* record = platform::FindWindowRecord(window);
    if (!record)
        return FALSE;
    *rect = record->rect;
    // A child's stored rectangle is relative to its parent's client area, so the parent's client
    // origin is added to reach screen coordinates.
    if (record->isChild()) {
        POINT origin{0, 0};
        ClientToScreen(record->parent, &origin);
        OffsetRect(rect, origin.x, origin.y);
    }
    return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect)
{
    // The desktop's rectangle is returned as it stands, without shifting its corner to (0, 0) as
    // is done for other windows.
    if (window == GetDesktopWindow())
        return GetWindowRect(window, rect);
    const auto* record = platform::FindWindowRecord(window);
    if (!record)
        return FALSE;
    const RECT client = ClientAreaInWindow(*record);
    *rect = RECT{0, 0, platform::Width(client), platform::Height(client)};
    return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point) { return platform::shiftByClientOrigin(window, *point, 1); }

BOOL ScreenToClient(HWND window, POINT* point) { return platform::shiftByClientOrigin(window, *point, -1); }

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    auto* record = platform::FindWindowRecord(window);
    if (!record)
        return FALSE;
    // While the window is an icon, the new place is only remembered for the restore: the icon
    // stays where it is, and no WM_MOVE or WM_SIZE is sent.
    if (record->minimized) {
        record->restoredRect = RECT{x, y, x + width, y + height};
        return TRUE;
    }
    platform::place(*record, RECT{x, y, x + width, y + height}, repaint != FALSE);
    return TRUE;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    auto* record = platform::FindWindowRecord(window);
    if (!record)
        return FALSE;
    // Starts from the rectangle the window has, or will return to, so that whatever the flags
    // exclude keeps its value.
    RECT rect = record->minimized ? record->restoredRect : record->rect;
    // Shifts the whole rectangle and keeps its size: (10, 10, 110, 60) moved to (30, 40) becomes
    // (30, 40, 130, 90).
    if (!(flags & SWP_NOMOVE))
        OffsetRect(&rect, x - rect.left, y - rect.top);
    // Uses the left and top edges after the move; done earlier, the move would have to carry the
    // new size along.
    if (!(flags & SWP_NOSIZE)) {
        rect.right = rect.left + width;
        rect.bottom = rect.top + height;
    }
    if (record->minimized)
        record->restoredRect = rect;
    else
        platform::place(*record, rect, false);
    if (!(flags & SWP_NOZORDER) && insertAfter == HWND_TOP && record->surface)
        record->surface->raise();
    // Showing comes after placing, so the window appears at its final position. If both flags are
    // set, the hide runs last and wins.
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(window, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(window, SW_HIDE);
    return TRUE;
}

// The two flags make the zeros ignored. The rectangle stays the same, so no move or size message
// is sent and nothing is invalidated.
BOOL BringWindowToTop(HWND window) { return SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

HWND WindowFromPoint(POINT point)
{
    HWND found = nullptr;
    for (HWND top : platform::TopLevelWindows()) {
        RECT rect;
        if (IsWindowVisible(top) && GetWindowRect(top, &rect) && PtInRect(&rect, point))
            found = top;
    }
    if (!found)
        return nullptr;
    // Each pass goes one level deeper, into the first visible child in creation order that
    // contains the point, and the loop ends at a window with no such child. The break is needed
    // because found has changed while the inner loop still walks the former window's children.
    for (bool descended = true; descended;) {
        descended = false;
        for (HWND child : platform::FindWindowRecord(found)->children) {
            RECT rect;
            if (IsWindowVisible(child) && GetWindowRect(child, &rect) && PtInRect(&rect, point)) {
                found = child;
                descended = true;
                break;
            }
        }
    }
    return found;
}
