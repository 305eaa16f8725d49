#pragma once
// Reads the directory of an .ico file: one icon, held as several images of different sizes and
// colour depths.

#include <cstddef>
#include <span>
#include <vector>

#include "platform/iconformat/icon_byte_view.h"

namespace platform {

// Whether the bytes start as an .ico file does (reserved 0, type 1).
bool HasIcoSignature(std::span<const std::byte> head);

// The bytes of each image, in directory order. Throws MalformedIconData when the file is no .ico
// file, lists no image, or an image lies outside it.
std::vector<std::span<const std::byte>> IcoFileImages(const IconByteView& file);

} // namespace platform
