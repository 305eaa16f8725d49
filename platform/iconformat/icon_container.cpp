/*
 * Tells the kinds of icon file apart by their signatures and hands each to its own reader. An .ico
 * file goes straight to the best-fit choice, while a module's resources are first listed by the PE
 * or NE reader and then joined into icons by group. ReadIconContainer is where malformed data
 * thrown by these steps ends, as an empty list.
 */
#include "platform/iconformat/icon_container.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/iconformat/icon_best_fit.h"
#include "platform/iconformat/icon_byte_view.h"
#include "platform/iconformat/icon_groups.h"
#include "platform/iconformat/icon_ico_file.h"
#include "platform/iconformat/ne_icon_resources.h"
#include "platform/iconformat/pe_icon_resources.h"

namespace platform {
namespace {

constexpr std::uint16_t dosSignature = 0x5A4D; // "MZ"
constexpr std::size_t newHeaderOffsetField = 0x3C;

bool HasDosSignature(const IconByteView& bytes) { return bytes.contains(0, 2) && bytes.word(0) == dosSignature; }

IconList IcoFileIcons(const IconBytes& file)
{
    auto icon = DecodeBestFitImage(file, IcoFileImages(file), extractedIconSide);
    if (!icon)
        return {};
    return {std::move(*icon)};
}

IconList ModuleIcons(const IconBytes& file)
{
    // The DOS header stores at this offset where the newer header begins.
    const std::uint64_t newHeader = file.dword(newHeaderOffsetField);
    if (HasPeSignature(file, newHeader))
        return IconsFromGroups(file, ReadPeIconResources(file, newHeader));
    if (HasNeSignature(file, newHeader))
        return IconsFromGroups(file, ReadNeIconResources(file, newHeader));
    return {};
}

} // namespace

bool StartsLikeIconContainer(std::span<const std::byte> head)
{
    return HasIcoSignature(head) || HasDosSignature(IconByteView(head));
}

IconList ReadIconContainer(const IconBytes& file)
{
    try {
        // A file under 4 bytes gives a shorter head, which fails the signature test; ModuleIcons
        // then throws on reading offset 0x3C, giving no icons.
        const auto head = file.copy({0, std::min<std::uint64_t>(file.size(), 4)});
        return HasIcoSignature(head) ? IcoFileIcons(file) : ModuleIcons(file);
    } catch (const MalformedIconData&) {
        return {};
    }
}

} // namespace platform
