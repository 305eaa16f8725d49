/*
 * Keeps one pending rectangle and two flags per window record and turns them into paint messages.
 * InvalidateRect grows the rectangle, NextPaintMessage or UpdateWindow makes the message, and
 * BeginPaint takes the rectangle over and clears the flags. NextPaintMessage itself clears
 * nothing, so a window that handles its message without BeginPaint or ValidateRect is found again.
 */
#include "platform/user/paint.h"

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

bool findPainting(HWND window, MSG& message)
{
    auto* record = FindWindowRecord(window);
    if (!record || !record->visible)
        return false;
    if (record->needsPaint) {
        message.hwnd = window;
        const bool iconPaint = record->minimized && record->windowClass && record->windowClass->fields.hIcon;
        message.message = iconPaint ? WM_PAINTICON : WM_PAINT;
        return true;
    }
    if (record->minimized)
        return false;
    // A parent comes before its children, and a hidden or minimised window keeps its whole subtree
    // out of the search.
    for (HWND child : record->children)
        if (findPainting(child, message))
            return true;
    return false;
}

} // namespace

std::optional<MSG> NextPaintMessage()
{
    MSG message;
    for (HWND window : TopLevelWindows())
        if (findPainting(window, message))
            return message;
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
    // A rectangle wholly outside the client area adds nothing; a window whose client area is
    // itself empty is still marked.
    if (IsRectEmpty(&area) && !IsRectEmpty(&client) && rect)
        return TRUE;
    // The union is the bounding rectangle: 0, 0, 10, 10 and 50, 50, 60, 60 leave 0, 0, 60, 60 to
    // paint.
    if (record->needsPaint)
        UnionRect(&record->invalid, &record->invalid, &area);
    else
        record->invalid = area;
    record->needsPaint = true;
    // A request to erase holds until the window is painted or validated, even if later calls do
    // not ask for it.
    record->needsErase = record->needsErase || erase;
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT*)
{
    auto* record = platform::FindWindowRecord(window);
    if (!record)
        return FALSE;
    record->needsPaint = false;
    record->needsErase = false;
    record->invalid = RECT{};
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
    // Cleared before the erase message goes out, so that whatever its handler invalidates stays
    // pending for the next paint.
    record->needsPaint = false;
    record->needsErase = false;
    record->invalid = RECT{};
    const HDC dc = platform::OpenPaintDC(window, area);
    paint->hdc = dc;
    paint->rcPaint = area;
    paint->fErase = FALSE;
    // fErase is TRUE only when the handler returned 0, which leaves the erasing to the caller.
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
