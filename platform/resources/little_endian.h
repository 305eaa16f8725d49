#pragma once
// Reads little-endian integers out of a byte block, as the bitmap and icon formats store them.

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

inline std::uint16_t ReadWord(std::span<const std::byte> bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(
        std::to_integer<unsigned>(bytes[offset]) | std::to_integer<unsigned>(bytes[offset + 1]) << 8);
}

inline std::uint32_t ReadDword(std::span<const std::byte> bytes, std::size_t offset)
{
    return ReadWord(bytes, offset) | static_cast<std::uint32_t>(ReadWord(bytes, offset + 2)) << 16;
}

} // namespace platform
