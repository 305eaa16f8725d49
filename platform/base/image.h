#pragma once
// A decoded picture in host-independent form: straight (not premultiplied) ARGB, row-major.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB, width * height entries

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Whether the picture shows nothing: it has no pixels, or every one is fully transparent.
inline bool IsBlankImage(const Image& image)
{
    return image.empty()
        || std::none_of(image.pixels.begin(), image.pixels.end(), [](std::uint32_t pixel) { return pixel >> 24; });
}

} // namespace platform
