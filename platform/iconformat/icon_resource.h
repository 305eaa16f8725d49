#pragma once
// An icon resource of a program or library module, as the PE and NE resource readers hand it
// over: an icon group (a directory of the images of one icon) or one of those images. A module
// yields at most largestIconResourceCount of them, which is far more than real ones hold.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/iconformat/icon_bytes.h"

namespace platform {

inline constexpr std::uint16_t iconResourceType = 3;       // RT_ICON
inline constexpr std::uint16_t groupIconResourceType = 14; // RT_GROUP_ICON
inline constexpr std::size_t largestIconResourceCount = 65536;

struct IconResource {
    std::uint16_t type = 0;
    std::optional<std::uint16_t> id; // nothing for a resource named by a string
    ByteRange data;                  // inside the module
};

} // namespace platform
