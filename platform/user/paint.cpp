/*
 * Collects what needs repainting as one bounding rectangle per window and turns it into paint
 * messages. InvalidateRect grows the rectangle and enters the window in a shared set;
 * NextPaintMessage picks from that set without removing the window it reports. BeginPaint or
 * ValidateRect takes it out, so a handler that calls neither is asked to paint again.
 */
#include "platform/user/paint.h"

#include <set>

#include "platform/base/values/messages.h"
#include "platform/gdi/device_context.h"
#include "platform/user/messages.h"
#include "platform/user/paint_queue.h"
#include "platform/user/rect.h"
#include "platform/user/registered_class.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

// The windows with an invalid region, in handle order (parents before the children made in
// them), kept as regions become invalid and valid so that finding the next paint never walks
// every window.
std::set<HWND>& windowsToPaint()
{
    static std::set<HWND> instance;
    return instance;
}

// A window is painted while it and every window it sits in are visible; a minimised window
// paints itself as an icon, and what it contains waits until it is restored.
bool isPaintable(const WindowRecord& record)
{
    if (!record.visible)
        return false;
    // Starts at the parent, so the window's own minimised state does not stop it from painting its
    // icon.
    for (auto* parent = FindWindowRecord(record.parent); parent; parent = FindWindowRecord(parent->parent))
        if (!parent->visible || parent->minimized)
            return false;
    return true;
}

void markValid(WindowRecord& record)
{
    record.needsPaint = false;
    record.needsErase = false;
    record.invalid = RECT{};
    windowsToPaint().erase(record.handle);
}

} // namespace

std::optional<MSG> NextPaintMessage()
{
    auto& pending = windowsToPaint();
    for (auto next = pending.begin(); next != pending.end();) {
        const auto* record = FindWindowRecord(*next);
        // Handles of destroyed windows can linger in the set and are dropped here; erase already
        // returns the next position, so the loop must not advance again.
        if (!record || !record->needsPaint) {
            next = pending.erase(next);
            continue;
        }
        if (isPaintable(*record)) {
            MSG message;
            message.hwnd = record->handle;
            const bool iconPaint = record->minimized && record->windowClass && record->windowClass->fields.hIcon;
            message.message = iconPaint ? WM_PAINTICON : WM_PAINT;
            return message;
        }
        // A window that cannot be painted now stays in the set with its region, ready for when it
        // becomes visible.
        ++next;
    }
    return std::nullopt;
}

} // namespace platform

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    auto* record = platform::FindWindowRecord(window);
    if (!record)
        return FALSE;
    RECT client;
    GetClientRect(window, &client);
    RECT area = client;
    if (rect)
        IntersectRect(&area, rect, &client);
    // A rectangle wholly outside a non-empty client area changes nothing, yet counts as success.
    if (IsRectEmpty(&area) && !IsRectEmpty(&client) && rect)
        return TRUE;
    // The union is a bounding box: 0, 0, 10, 10 joined with 90, 90, 100, 100 becomes 0, 0, 100,
    // 100, including the untouched space between.
    if (record->needsPaint)
        UnionRect(&record->invalid, &record->invalid, &area);
    else
        record->invalid = area;
    record->needsPaint = true;
    // An erase request sticks until the region is validated; a later call without erase does not
    // cancel it.
    record->needsErase = record->needsErase || erase;
    platform::windowsToPaint().insert(window);
    return TRUE;
}

// The rectangle is ignored: the whole pending region and any erase request are dropped.
BOOL ValidateRect(HWND window, const RECT*)
{
    auto* record = platform::FindWindowRecord(window);
    if (!record)
        return FALSE;
    platform::markValid(*record);
    return TRUE;
}

void UpdateWindow(HWND window)
{
    const auto* record = platform::FindWindowRecord(window);
    if (record && record->needsPaint && IsWindowVisible(window))
        SendMessage(window, record->minimized ? WM_PAINTICON : WM_PAINT, 0, 0);
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint)
{
    auto* record = platform::FindWindowRecord(window);
    if (!record || !paint)
        return nullptr;
    RECT client;
    GetClientRect(window, &client);
    const RECT area = record->needsPaint ? record->invalid : RECT{};
    const bool erase = record->needsErase;
    // The area and erase flag are copied first because this clears them. Validating before the
    // erase message is sent lets an InvalidateRect made by its handler survive as a new paint.
    platform::markValid(*record);
    const HDC dc = platform::OpenPaintDC(window, area);
    paint->hdc = dc;
    paint->rcPaint = area;
    paint->fErase = FALSE;
    // A zero answer means the background was not erased, and fErase passes that task to the
    // painting code.
    if (erase)
        paint->fErase = SendMessage(window, record->minimized ? WM_ICONERASEBKGND : WM_ERASEBKGND,
                            reinterpret_cast<WPARAM>(dc), 0)
            ? FALSE
            : TRUE;
    return dc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint)
{
    if (paint && paint->hdc)
        ReleaseDC(window, paint->hdc);
    return TRUE;
}
