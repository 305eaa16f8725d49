/*
 * Maps icon handles to shared, immutable images, so several icons can hold the same pixels. Both
 * creators end in one table insertion, and drawing looks the image up again by its handle.
 */
#include "platform/user/icon.h"

#include <utility>

#include "platform/base/handle_table.h"
#include "platform/gdi/device_context.h"
#include "platform/host/scale.h"

namespace platform {
namespace {

HandleTable<HICON, std::shared_ptr<const Image>>& table()
{
    static HandleTable<HICON, std::shared_ptr<const Image>> instance(0x1000);
    return instance;
}

} // namespace

HICON CreateIconFromImage(Image image)
{
    return CreateIconSharingImage(std::make_shared<const Image>(std::move(image)));
}

HICON CreateIconSharingImage(std::shared_ptr<const Image> image)
{
    // A missing or empty image gets no handle, so a live icon has pixels to draw.
    if (!image || image->empty())
        return nullptr;
    return table().add(std::move(image));
}

const Image* IconImage(HICON icon)
{
    // The pointer is borrowed: once the icon is destroyed it stays valid just as long as someone
    // else shares the image.
    const auto* found = table().find(icon);
    return found ? found->get() : nullptr;
}

std::size_t LiveIconCount() { return table().size(); }

} // namespace platform

// Drops this icon's share alone; other icons made from the same image keep it.
BOOL DestroyIcon(HICON icon) { return platform::table().remove(icon) ? TRUE : FALSE; }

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
