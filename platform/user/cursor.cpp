/*
 * Treats a cursor handle as a bare resource number, and passes the current one on to the top-level
 * windows' surfaces as a busy state.
 */
#include "platform/user/cursor.h"

#include <cstdint>

#include "platform/base/values/system.h"
#include "platform/host/window_surface.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

// The standard cursors are known by their resource numbers; the handle carries the number.
HCURSOR current = nullptr;

HCURSOR standardCursor(LPCSTR name) { return reinterpret_cast<HCURSOR>(reinterpret_cast<std::uintptr_t>(name)); }

} // namespace
} // namespace platform

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name)
{
    if (instance || !IS_INTRESOURCE(name))
        return nullptr;
    return platform::standardCursor(name);
}

HCURSOR SetCursor(HCURSOR cursor)
{
    // Before the first call, or after a null cursor, the arrow is reported, so the result can be
    // handed back later to restore the shape.
    const HCURSOR previous = platform::current ? platform::current : platform::standardCursor(IDC_ARROW);
    platform::current = cursor;
    using Busy = platform::host::WindowSurface::BusyCursor;
    // A shape other than these two, or null, ends the busy state on the surfaces.
    const Busy busy = cursor == platform::standardCursor(IDC_WAIT) ? Busy::Wait
        : cursor == platform::standardCursor(IDC_APPSTARTING)      ? Busy::Starting
                                                                   : Busy::None;
    for (HWND window : platform::TopLevelWindows())
        if (auto* record = platform::FindWindowRecord(window); record && record->surface)
            record->surface->setBusyCursor(busy);
    return previous;
}
