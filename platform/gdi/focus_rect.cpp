/*
 * Sends a focus rectangle to a toggled screen outline when its context has no window, and
 * otherwise to the inverted frame of that window's canvas.
 */
#include "platform/gdi/focus_rect.h"

#include "platform/gdi/device_context.h"
#include "platform/host/canvas.h"
#include "platform/host/screen_outline.h"

void DrawFocusRect(HDC dc, const RECT* rect)
{
    const auto* context = platform::FindDeviceContext(dc);
    if (!context || !rect)
        return;
    if (!context->window) {
        platform::host::ToggleScreenOutline(*rect);
        return;
    }
    if (auto canvas = platform::CanvasOf(*context))
        canvas->invertDottedFrame(*rect);
}
