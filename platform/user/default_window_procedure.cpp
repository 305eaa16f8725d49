// Default window processing: what a window does with the messages its procedure passes on.
#include <cstring>

#include "platform/base/text.h"
#include "platform/base/values/messages.h"
#include "platform/base/values/system.h"
#include "platform/base/values/virtual_keys.h"
#include "platform/base/values/window_commands.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/host/scale.h"
#include "platform/host/window_surface.h"
#include "platform/user/focus.h"
#include "platform/user/icon.h"
#include "platform/user/messages.h"
#include "platform/user/non_client.h"
#include "platform/user/paint.h"
#include "platform/user/registered_class.h"
#include "platform/user/system_menu_tracking.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

// Commands act on the top-level window, so one that reaches a child's default processing moves,
// sizes or closes the whole window.
LRESULT systemCommand(HWND window, WPARAM command, LPARAM lParam)
{
    const HWND top = TopLevelOf(window);
    auto* record = FindWindowRecord(top);
    // The low four bits are no part of the command: 0xF012 becomes 0xF010, which is SC_MOVE.
    switch (command & 0xFFF0) {
    // Sent to the window's own procedure rather than destroying it here, so that a program can
    // handle WM_CLOSE and stay open.
    case SC_CLOSE: SendMessage(top, WM_CLOSE, 0, 0); break;
    case SC_MINIMIZE: ShowWindow(top, SW_MINIMIZE); break;
    case SC_RESTORE: ShowWindow(top, SW_RESTORE); break;
    case SC_MAXIMIZE: ShowWindow(top, SW_SHOWMAXIMIZED); break;
    case SC_MOVE:
        if (record && record->surface)
            record->surface->startSystemMove();
        break;
    case SC_SIZE:
        if (record && record->surface)
            record->surface->startSystemResize();
        break;
    case SC_KEYMENU:
    case SC_MOUSEMENU: TrackSystemMenu(top); break;
    default: break;
    }
    (void)lParam;
    return 0;
}

// A class with no background brush leaves the pixels as they are.
void eraseBackground(HWND window, HDC dc)
{
    const auto* record = FindWindowRecord(window);
    if (!record || !record->windowClass || !record->windowClass->fields.hbrBackground)
        return;
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, record->windowClass->fields.hbrBackground);
}

} // namespace
} // namespace platform

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    using namespace platform;
    // Without a record every message gets 0, even WM_NCCREATE.
    auto* record = FindWindowRecord(window);
    if (!record)
        return 0;
    switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_SYSCOMMAND: return systemCommand(window, wParam, lParam);
    case WM_SYSKEYDOWN:
        // Bit 29 is set while Alt is held. Alt+F4 is posted to the top-level window, whose
        // procedure sees WM_SYSCOMMAND first; passed on, it comes back here through systemCommand
        // as WM_CLOSE, and then DestroyWindow.
        if (wParam == static_cast<WPARAM>(VK_F4) && (lParam & (1 << 29)))
            PostMessage(TopLevelOf(window), WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_SYSCHAR:
        if (wParam == ' ' && (lParam & (1 << 29)))
            PostMessage(TopLevelOf(window), WM_SYSCOMMAND, SC_KEYMENU, ' ');
        return 0;
    case WM_KEYDOWN:
        // Enter on a desktop icon restores it.
        if (wParam == static_cast<WPARAM>(VK_RETURN) && IsIconic(window))
            PostMessage(window, WM_SYSCOMMAND, SC_RESTORE, 0);
        return 0;
    case WM_ACTIVATE:
        // The low word holds the activation state. A minimised window is activated without taking
        // the focus.
        if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(window))
            SetFocus(window);
        return 0;
    case WM_ERASEBKGND: eraseBackground(window, reinterpret_cast<HDC>(wParam)); return 1;
    case WM_ICONERASEBKGND: {
        // A desktop icon stands on the desktop: its background is the desktop's.
        RECT client;
        GetClientRect(window, &client);
        // A system colour passed as a brush is its index plus one, which keeps index 0 apart from
        // a null brush.
        FillRect(reinterpret_cast<HDC>(wParam), &client,
            reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BACKGROUND + 1)));
        return 1;
    }
    case WM_PAINT: {
        // Nothing is drawn, but the pair must stay: BeginPaint validates the update region, and
        // without it WM_PAINT would keep coming.
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_PAINTICON: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        // The offset is the 2-pixel margin, at the toolkit's scale, that the desktop icon row
        // allows for round the icon.
        if (record->windowClass)
            DrawIcon(dc, platform::host::ScaledLength(2), platform::host::ScaledLength(2),
                record->windowClass->fields.hIcon);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_SETTEXT:
        // The text is also the window's desktop name unless SetDesktopName gave another, so the
        // surface is synced once it has changed.
        record->text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
        SyncSurface(*record);
        return TRUE;
    case WM_GETTEXT: return CopyToBuffer(record->text, reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
    // Leaves out the terminating null, so a buffer for WM_GETTEXT needs one byte more.
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(record->text.size());
    default: return 0;
    }
}
