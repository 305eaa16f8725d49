/*
 * Paints an icon's image on a device context, failing for an unknown context or icon but
 * succeeding without drawing when the context offers no canvas.
 */
#include "platform/gdi/device_context.h"
#include "platform/user/icon.h"

BOOL DrawIcon(HDC dc, int x, int y, HICON icon)
{
    const auto* context = platform::FindDeviceContext(dc);
    const auto* image = platform::IconImage(icon);
    if (!context || !image)
        return FALSE;
    if (auto canvas = platform::CanvasOf(*context))
        canvas->drawImage(x, y, *image);
    return TRUE;
}
