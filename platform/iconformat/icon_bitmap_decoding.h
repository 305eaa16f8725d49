#pragma once
// Decodes an icon image stored as a device-independent bitmap, the form of icon images in .ico
// files and in programs' icon resources: a BITMAPINFOHEADER whose height counts both bitmaps,
// the colour table, the colour bitmap (1, 4 or 8 bits a pixel through the table, or 24 or 32
// bits), then the 1-bit AND mask; rows run bottom-up.

#include <cstddef>
#include <optional>
#include <span>

#include "platform/base/image.h"

namespace platform {

// A pixel whose mask bit is set is transparent. A 32-bit image that stores any alpha is taken
// with its alpha instead, as the mask only approximates it. Nothing for a malformed, compressed
// or truncated bitmap.
std::optional<Image> DecodeIconBitmap(std::span<const std::byte> dib);

// The bytes the bitmap takes by its own header (the header, colour table, colour bitmap and
// mask), read from its first iconImageHeaderBytes; nothing when it is no bitmap that decodes.
std::optional<std::size_t> IconBitmapSize(std::span<const std::byte> dib);

} // namespace platform
