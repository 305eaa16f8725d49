#pragma once
// A bounds-checked little-endian view of an icon file or module, for the icon parsers. Every read
// past the end throws MalformedIconData, so a truncated or lying file stops its parse instead of
// being read out of bounds; the parse's caller turns that into "no icons".

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace platform {

struct MalformedIconData : std::runtime_error {
    MalformedIconData() : std::runtime_error("malformed icon data") {}
};

class IconByteView {
public:
    explicit IconByteView(std::span<const std::byte> bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }

    bool contains(std::size_t offset, std::size_t length) const
    {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }

    std::span<const std::byte> slice(std::size_t offset, std::size_t length) const
    {
        if (!contains(offset, length))
            throw MalformedIconData();
        return bytes_.subspan(offset, length);
    }

    std::uint8_t byte(std::size_t offset) const { return std::to_integer<std::uint8_t>(slice(offset, 1)[0]); }

    std::uint16_t word(std::size_t offset) const { return static_cast<std::uint16_t>(littleEndian(slice(offset, 2))); }

    std::uint32_t dword(std::size_t offset) const { return littleEndian(slice(offset, 4)); }

private:
    static std::uint32_t littleEndian(std::span<const std::byte> bytes)
    {
        std::uint32_t value = 0;
        for (std::size_t i = bytes.size(); i-- > 0;)
            value = value << 8 | std::to_integer<std::uint32_t>(bytes[i]);
        return value;
    }

    std::span<const std::byte> bytes_;
};

} // namespace platform
