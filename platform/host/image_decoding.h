#pragma once
// Decoding pictures through the host toolkit: the PNG streams inside icon files, and the picture
// files (PNG, SVG, XPM) that count as icons of their own.

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "platform/base/image.h"

class QImage;

namespace platform::host {

// A PNG stream at its own size; nothing when it does not decode.
std::optional<Image> DecodePngBytes(std::span<const std::byte> png);

// Picture files are read whole, so only regular files up to largestPictureFileBytes are read, and
// pictures beyond largestPictureSide on a side are not decoded.
inline constexpr long long largestPictureFileBytes = 4 << 20;
inline constexpr int largestPictureSide = 1024;

// The picture in a PNG or XPM file at its own size, or an SVG file rendered to fit side x side;
// nothing for any other kind of file (told by its content), a file or picture beyond the bounds
// above, or one that does not decode.
std::optional<Image> DecodePictureFile(const std::string& path, int side);

// The toolkit's picture in the platform's form; nothing for a null picture.
std::optional<Image> ImageFromQImage(const QImage& picture);

// The platform's picture in the toolkit's form.
QImage QImageFromImage(const Image& image);

} // namespace platform::host
