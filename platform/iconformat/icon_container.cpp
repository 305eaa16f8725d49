#include "platform/iconformat/icon_container.h"

#include <algorithm>
#include <cstdint>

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

bool HasDosSignature(const IconByteView& bytes) { return bytes.Contains(0, 2) && bytes.Word(0) == dosSignature; }

IconList IcoFileIcons(const IconByteView& bytes, const std::shared_ptr<const std::vector<std::byte>>& file)
{
    const auto images = IcoFileImages(bytes);
    const auto best = ChooseBestFitImage(images, extractedIconSide);
    if (!best)
        return {};
    return {ChosenIconImage {file, images[*best]}};
}

IconList ModuleIcons(const IconByteView& bytes, const std::shared_ptr<const std::vector<std::byte>>& file)
{
    const std::size_t newHeader = bytes.Dword(newHeaderOffsetField);
    if (HasPeSignature(bytes, newHeader))
        return IconsFromGroups(ReadPeIconResources(bytes, newHeader), file);
    if (HasNeSignature(bytes, newHeader))
        return IconsFromGroups(ReadNeIconResources(bytes, newHeader), file);
    return {};
}

} // namespace

bool StartsLikeIconContainer(std::span<const std::byte> head)
{
    return HasIcoSignature(head) || HasDosSignature(IconByteView(head));
}

IconList ReadIconContainer(const std::shared_ptr<const std::vector<std::byte>>& file)
{
    const IconByteView bytes(*file);
    try {
        auto icons = HasIcoSignature(*file) ? IcoFileIcons(bytes, file) : ModuleIcons(bytes, file);
        const bool anyImage = std::any_of(icons.begin(), icons.end(), [](const auto& icon) { return icon.has_value(); });
        return anyImage ? icons : IconList {};
    } catch (const MalformedIconData&) {
        return {};
    }
}

} // namespace platform
