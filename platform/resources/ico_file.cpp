/*
 * Lists the bitmap images of an .ico file and decodes the one that suits a requested size.
 * ReadIcoDirectory checks the bounds before it slices, and its entries are views into the file's
 * bytes, which must outlive them. DecodeBestIcoImage ranks those entries and decodes only the
 * winner, with no second try if that fails.
 */
#include "platform/resources/ico_file.h"

#include <cstdlib>
#include <tuple>

#include "platform/resources/icon_dib.h"
#include "platform/resources/little_endian.h"

namespace platform {
namespace {

constexpr std::size_t directoryHeaderSize = 6;
constexpr std::size_t directoryEntrySize = 16;
constexpr std::uint16_t iconType = 1;

} // namespace

std::vector<IcoEntry> ReadIcoDirectory(std::span<const std::byte> file)
{
    std::vector<IcoEntry> entries;
    if (file.size() < directoryHeaderSize || ReadWord(file, 0) != 0 || ReadWord(file, 2) != iconType)
        return entries;
    const std::size_t count = ReadWord(file, 4);
    if (file.size() < directoryHeaderSize + count * directoryEntrySize)
        return entries;
    for (std::size_t i = 0; i < count; ++i) {
        const auto entry = file.subspan(directoryHeaderSize + i * directoryEntrySize, directoryEntrySize);
        const std::size_t size = ReadDword(entry, 8);
        const std::size_t offset = ReadDword(entry, 12);
        // Testing offset first keeps the subtraction from wrapping, and subtracting avoids a sum
        // that could overflow. A bad entry is skipped without losing the others.
        if (offset > file.size() || size > file.size() - offset)
            continue;
        const auto dib = file.subspan(offset, size);
        const auto bitCount = IconDibBitCount(dib);
        if (!bitCount)
            continue;
        const auto dimension = [](std::byte stored) { return stored == std::byte{0} ? 256 : std::to_integer<int>(stored); };
        entries.push_back({dimension(entry[0]), dimension(entry[1]), *bitCount, dib});
    }
    return entries;
}

std::optional<Image> DecodeBestIcoImage(std::span<const std::byte> file, int size)
{
    const auto entries = ReadIcoDirectory(file);
    const IcoEntry* best = nullptr;
    // Smaller is better. For size 32, a 32 x 32 image ranks (0, -4) at 4 bits and (0, -8) at 8
    // bits, so the latter wins; 48 x 48 ranks behind both with 32. Full ties keep the earlier
    // entry.
    const auto rank = [size](const IcoEntry& entry) {
        return std::tuple(std::abs(entry.width - size) + std::abs(entry.height - size), -entry.bitCount);
    };
    for (const auto& entry : entries) {
        if (!best || rank(entry) < rank(*best))
            best = &entry;
    }
    if (!best)
        return std::nullopt;
    return DecodeIconDib(best->dib);
}

} // namespace platform
