/*
 * Derives a window's frame and caption from its style bits and carries the record's state over to
 * the host surface. NonClientInsets is the base: the client rectangle comes from it, and hit
 * testing, child placement and the painted look build on the two, so what is drawn and what is hit
 * agree. SyncSurface applies the whole record and ends up in RepaintNonClient unless the window is
 * minimised.
 */
#include "platform/user/non_client.h"

#include "platform/base/values/system.h"
#include "platform/base/values/window_styles.h"
#include "platform/host/window_surface.h"
#include "platform/user/desktop_object.h"
#include "platform/user/focus.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

host::FrameKind frameKind(const WindowRecord& record)
{
    const DWORD style = record.style;
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so the last test matches a dialog frame
    // without the border bit. A captioned window that is neither sizable nor modal-framed falls
    // through to the one-line border.
    if ((record.extendedStyle & WS_EX_DLGMODALFRAME) || (style & WS_THICKFRAME) || (style & WS_CAPTION) == WS_DLGFRAME)
        return host::FrameKind::DialogFrame;
    if (style & WS_BORDER)
        return host::FrameKind::Border;
    return host::FrameKind::None;
}

// Both bits must be set; a nonzero test would also give a caption to a window with WS_BORDER
// alone.
bool hasCaption(const WindowRecord& record) { return (record.style & WS_CAPTION) == WS_CAPTION; }

} // namespace

RECT NonClientInsets(const WindowRecord& record)
{
    if (record.minimized)
        return RECT{};
    int frame = 0;
    switch (frameKind(record)) {
    case host::FrameKind::DialogFrame: frame = GetSystemMetrics(SM_CXDLGFRAME); break;
    case host::FrameKind::Border: frame = GetSystemMetrics(SM_CXBORDER); break;
    case host::FrameKind::None: break;
    }
    // One border line is taken off the caption metric. With unscaled metrics of 20, 1 and 4, a
    // captioned dialog frame gets a caption of 19 and insets of 4, 23, 4, 4.
    const int caption = hasCaption(record) ? (GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER)) : 0;
    return RECT{frame, frame + caption, frame, frame};
}

RECT ClientAreaInWindow(const WindowRecord& record)
{
    const RECT insets = NonClientInsets(record);
    // A window smaller than its frame gets an empty client area, not an inverted one: width 6 with
    // insets of 4 and 4 gives -2, raised to 0.
    const int width = std::max(0, Width(record.rect) - insets.left - insets.right);
    const int height = std::max(0, Height(record.rect) - insets.top - insets.bottom);
    return RECT{insets.left, insets.top, insets.left + width, insets.top + height};
}

NonClientArea HitTest(const WindowRecord& record, POINT screen)
{
    RECT windowRect;
    GetWindowRect(record.handle, &windowRect);
    if (!PtInRect(&windowRect, screen))
        return NonClientArea::Outside;
    if (record.minimized)
        return NonClientArea::Client;
    const POINT local{screen.x - windowRect.left, screen.y - windowRect.top};
    const RECT client = ClientAreaInWindow(record);
    if (PtInRect(&client, local))
        return NonClientArea::Client;
    // The caption is the band just above the client area. With a client top of 23 and a caption of
    // 19, rows 4 to 22 belong to it and rows 0 to 3 to the frame.
    if (hasCaption(record) && local.y < client.top
        && local.y >= client.top - ((GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER)))) {
        const int boxRight = client.left + (GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER));
        if ((record.style & WS_SYSMENU) && local.x < boxRight)
            return NonClientArea::SystemMenuBox;
        return NonClientArea::Caption;
    }
    return NonClientArea::Frame;
}

void RepaintNonClient(WindowRecord& record)
{
    if (!record.surface || record.minimized)
        return;
    host::NonClientLook look;
    look.insets = NonClientInsets(record);
    look.frame = frameKind(record);
    look.caption = hasCaption(record);
    look.systemMenuBox = look.caption && (record.style & WS_SYSMENU);
    look.active = !record.isChild() && GetActiveWindow() == record.handle;
    look.title = record.text;
    look.lineWidth = GetSystemMetrics(SM_CXBORDER);
    record.surface->paintNonClient(look);
}

void SyncSurface(WindowRecord& record)
{
    auto* surface = record.surface.get();
    if (!surface)
        return;
    if (!record.isChild()) {
        surface->setTitle(DesktopNameOf(record));
        const WindowRecord* owner = DesktopOwnerOf(record);
        surface->setHints(WindowHintsOf(record), owner ? owner->surface.get() : nullptr);
    }
    surface->setAcceptsFiles((record.extendedStyle & WS_EX_ACCEPTFILES) != 0);
    if (record.minimized) {
        surface->showAsDesktopIcon(record.rect, record.text, GetActiveWindow() == record.handle);
        // Laying the icon out again clears it: the window draws it anew.
        InvalidateRect(record.handle, nullptr, TRUE);
    } else {
        if (!record.isChild())
            surface->showAsWindow();
        // A child's rectangle is relative to its parent's client area, while the surface is placed
        // from the parent's window corner. At 10, 10 in a parent with insets 4 and 23 it goes to
        // 14, 33; the copy keeps the record unchanged.
        RECT placed = record.rect;
        if (record.isChild()) {
            if (const auto* parent = FindWindowRecord(record.parent)) {
                const RECT parentClient = ClientAreaInWindow(*parent);
                OffsetRect(&placed, parentClient.left, parentClient.top);
            }
        }
        surface->setGeometry(placed);
        const RECT client = ClientAreaInWindow(record);
        surface->setClientOrigin(POINT{client.left, client.top});
        RepaintNonClient(record);
    }
    // A window of no area is never mapped on the host: the desktop could not show it anyway.
    // The controls of a window that is a desktop icon stay hidden until it is restored.
    const bool hasArea = Width(record.rect) > 0 && Height(record.rect) > 0;
    const auto* top = FindWindowRecord(TopLevelOf(record.handle));
    const bool insideDesktopIcon = record.isChild() && top && top->minimized;
    surface->setShown(record.visible && hasArea && !insideDesktopIcon);
}

} // namespace platform
