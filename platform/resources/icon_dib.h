#pragma once
// Decodes one icon image stored as a device-independent bitmap, the form in .ico files and in
// programs' icon resources: a BITMAPINFOHEADER (its height counting both bitmaps), the colour
// table, the colour bitmap (1, 4, 8, 24 or 32 bits a pixel) and the AND mask, rows bottom-up.

#include <cstddef>
#include <optional>
#include <span>

#include "platform/base/image.h"

namespace platform {

// Pixels under a set mask bit are transparent; a 32-bit image with any alpha uses its alpha.
// Nothing for a malformed, compressed or truncated bitmap.
std::optional<Image> DecodeIconDib(std::span<const std::byte> dib);

// The bits a pixel of the bitmap, or nothing if it does not start with a BITMAPINFOHEADER.
std::optional<int> IconDibBitCount(std::span<const std::byte> dib);

} // namespace platform
