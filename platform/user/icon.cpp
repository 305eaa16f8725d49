/*
 * Keeps icon images in a handle table: creating moves an image in, IconImage lends a pointer that
 * must not be used after DestroyIcon has removed the icon.
 */
#include "platform/user/icon.h"

#include <utility>

#include "platform/base/handle_table.h"

namespace platform {
namespace {

HandleTable<HICON, Image>& table()
{
    static HandleTable<HICON, Image> instance(0x1000);
    return instance;
}

} // namespace

HICON CreateIconFromImage(Image image)
{
    // An empty image gets no handle, so DrawIcon fails on it as on an unknown icon.
    if (image.empty())
        return nullptr;
    return table().add(std::move(image));
}

const Image* IconImage(HICON icon) { return table().find(icon); }

std::size_t LiveIconCount() { return table().size(); }

} // namespace platform

BOOL DestroyIcon(HICON icon) { return platform::table().remove(icon) ? TRUE : FALSE; }
