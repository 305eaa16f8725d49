#pragma once
// Reads the directory of an .ico file: one icon, held as several images of different sizes and
// colour depths.

#include <cstddef>
#include <span>
#include <vector>

#include "platform/iconformat/icon_bytes.h"

namespace platform {

// Whether the bytes start as an .ico file does (reserved 0, type 1).
bool HasIcoSignature(std::span<const std::byte> head);

// Where each image lies, in directory order. Writers sometimes give a bitmap image's size
// without its mask: such an image takes what its own header says, when the file holds that
// much. Throws MalformedIconData when the file is no .ico file, lists no image, or an image lies
// outside it.
std::vector<ByteRange> IcoFileImages(const IconBytes& file);

} // namespace platform
