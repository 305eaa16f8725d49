#pragma once
// Reads .ico files: the directory of their images and the image that best fits a size.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/image.h"

namespace platform {

struct IcoEntry {
    int width = 0;  // from the directory; 0 there stands for 256
    int height = 0;
    int bitCount = 0; // of the image's own header
    std::span<const std::byte> dib;
};

// The file's images that are bitmaps, in file order; empty when the file is not an .ico file.
std::vector<IcoEntry> ReadIcoDirectory(std::span<const std::byte> file);

// The image closest in size to size x size, the deepest in colour among equally close ones.
std::optional<Image> DecodeBestIcoImage(std::span<const std::byte> file, int size = 32);

} // namespace platform
