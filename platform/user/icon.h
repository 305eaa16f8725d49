#pragma once
// Icon objects: a handle table of decoded images. Icons are made by the resource loader
// (LoadIcon) and the shell's icon extraction, drawn by DrawIcon, released by DestroyIcon.

#include <cstddef>
#include <memory>

#include "platform/base/image.h"
#include "platform/base/types.h"

namespace platform {

// Makes a new icon object holding the image; never returns null for a non-empty image.
HICON CreateIconFromImage(Image image);

// Makes a new icon object that shares an image kept elsewhere (an icon file's cached images),
// so that many icons out of one file hold its pixels once.
HICON CreateIconSharingImage(std::shared_ptr<const Image> image);

// The image of a live icon, or null for an unknown or destroyed handle.
const Image* IconImage(HICON icon);

// Number of live icon objects; lets tests check that icons are released.
std::size_t LiveIconCount();

} // namespace platform

BOOL DestroyIcon(HICON icon);

BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
