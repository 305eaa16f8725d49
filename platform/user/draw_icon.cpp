/*
 * Resolves both handles before drawing and returns FALSE when either is unknown; a context that
 * yields no canvas still counts as success, with nothing drawn.
 */
#include "platform/gdi/device_context.h"
#include "platform/host/scale.h"
#include "platform/user/icon.h"

BOOL DrawIcon(HDC dc, int x, int y, HICON icon)
{
    const auto* context = platform::FindDeviceContext(dc);
    const auto* image = platform::IconImage(icon);
    if (!context || !image)
        return FALSE;
    if (auto canvas = platform::CanvasOf(*context))
        // At the toolkit's scale, as every other length.
        canvas->drawImage(x, y, *image,
            SIZE{platform::host::ScaledLength(image->width), platform::host::ScaledLength(image->height)});
    return TRUE;
}
