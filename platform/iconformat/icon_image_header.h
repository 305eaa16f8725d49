#pragma once
// What an icon image says about itself: its encoding, size and colour depth, read from its own
// header (a BITMAPINFOHEADER, or a PNG signature and IHDR chunk) rather than from the directory
// that lists it, which writers often fill in loosely.

#include <cstddef>
#include <optional>
#include <span>

namespace platform {

// Icon directories cannot describe images wider or higher than this.
inline constexpr int largestIconImageSide = 256;

// The bytes at an image's start that say all this (a BITMAPINFOHEADER's size; a PNG's signature
// and IHDR chunk take fewer).
inline constexpr std::size_t iconImageHeaderBytes = 40;

enum class IconImageEncoding { Dib, Png };

struct IconImageHeader {
    IconImageEncoding encoding = IconImageEncoding::Dib;
    int width = 0;
    int height = 0;
    int bitCount = 0; // bits a pixel, counting every channel
};

// Nothing when the bytes start with neither header or describe an image no icon can hold.
std::optional<IconImageHeader> ReadIconImageHeader(std::span<const std::byte> image);

} // namespace platform
