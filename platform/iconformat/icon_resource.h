#pragma once
// An icon resource of a program or library module, as the PE and NE resource readers hand it
// over: an icon group (a directory of the images of one icon) or one of those images.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

inline constexpr std::uint16_t iconResourceType = 3;       // RT_ICON
inline constexpr std::uint16_t groupIconResourceType = 14; // RT_GROUP_ICON

struct IconResource {
    std::uint16_t type = 0;
    std::optional<std::uint16_t> id; // nothing for a resource named by a string
    std::span<const std::byte> data;
};

} // namespace platform
