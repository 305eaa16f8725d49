/*
 * Funnels the typed reads and copies through read, which checks the range, charges the read to the
 * parse's running total and then calls the subclass's readAt. The total lives as long as the
 * object and is not reset, so one object serves one parse.
 */
#include "platform/iconformat/icon_bytes.h"

#include <algorithm>
#include <array>

namespace platform {

void IconBytes::read(std::uint64_t offset, std::span<std::byte> out) const
{
    if (!contains(offset, out.size()))
        throw MalformedIconData();
    // Small reads are charged 16 bytes, even empty ones, so many tiny reads also reach the limit,
    // after about two million.
    spent_ += std::max<std::uint64_t>(out.size(), readCost);
    if (spent_ > readLimit)
        throw MalformedIconData();
    readAt(offset, out);
}

std::uint8_t IconBytes::byte(std::uint64_t offset) const
{
    std::array<std::byte, 1> bytes;
    read(offset, bytes);
    return IconByteView(bytes).byte(0);
}

std::uint16_t IconBytes::word(std::uint64_t offset) const
{
    std::array<std::byte, 2> bytes;
    read(offset, bytes);
    return IconByteView(bytes).word(0);
}

std::uint32_t IconBytes::dword(std::uint64_t offset) const
{
    std::array<std::byte, 4> bytes;
    read(offset, bytes);
    return IconByteView(bytes).dword(0);
}

std::vector<std::byte> IconBytes::copy(ByteRange range) const
{
    // Tested before allocating, so a false length cannot claim much memory.
    if (range.length > largestIconImageBytes)
        throw MalformedIconData();
    std::vector<std::byte> bytes(static_cast<std::size_t>(range.length));
    read(range.offset, bytes);
    return bytes;
}

void MemoryIconBytes::readAt(std::uint64_t offset, std::span<std::byte> out) const
{
    const auto from = bytes_.subspan(static_cast<std::size_t>(offset), out.size());
    std::copy(from.begin(), from.end(), out.begin());
}

} // namespace platform
