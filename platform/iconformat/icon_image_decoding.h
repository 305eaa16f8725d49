#pragma once
// Decodes one icon image, a bitmap (DIB) or a PNG stream, at the size icons are shown at.

#include <cstddef>
#include <optional>
#include <span>

#include "platform/base/image.h"

namespace platform {

// The image scaled to side x side (see ScaleIconImage); nothing when it does not decode.
std::optional<Image> DecodeIconImage(std::span<const std::byte> image, int side);

} // namespace platform
