#include "platform/iconformat/icon_groups.h"

#include <cstdint>
#include <unordered_map>

#include "platform/iconformat/icon_best_fit.h"
#include "platform/iconformat/icon_byte_view.h"

namespace platform {
namespace {

constexpr std::size_t groupHeaderSize = 6;
constexpr std::size_t groupEntrySize = 14;
constexpr std::uint16_t iconGroupType = 1;

using IconImages = std::unordered_map<std::uint16_t, std::span<const std::byte>>;

IconImages ImagesById(const std::vector<IconResource>& resources)
{
    IconImages images;
    for (const auto& resource : resources) {
        if (resource.type == iconResourceType && resource.id)
            images.emplace(*resource.id, resource.data);
    }
    return images;
}

// The images a group names that the module has. Every entry read spends one unit of budget:
// groups sharing or overlapping their bytes could otherwise name far more entries than fit in
// the module.
std::vector<std::span<const std::byte>> GroupImages(const IconByteView& group, const IconImages& images, std::size_t& budget)
{
    const std::size_t count = group.Word(4);
    if (group.Word(0) != 0 || group.Word(2) != iconGroupType || !group.Contains(groupHeaderSize, count * groupEntrySize)
        || count > budget)
        throw MalformedIconData();
    budget -= count;
    std::vector<std::span<const std::byte>> named;
    for (std::size_t i = 0; i < count; ++i) {
        const auto found = images.find(group.Word(groupHeaderSize + i * groupEntrySize + 12));
        if (found != images.end())
            named.push_back(found->second);
    }
    return named;
}

} // namespace

IconList IconsFromGroups(const std::vector<IconResource>& resources, const std::shared_ptr<const std::vector<std::byte>>& module)
{
    const auto images = ImagesById(resources);
    std::size_t budget = module->size() / groupEntrySize;
    IconList icons;
    for (const auto& resource : resources) {
        if (resource.type != groupIconResourceType)
            continue;
        const auto named = GroupImages(IconByteView(resource.data), images, budget);
        const auto best = ChooseBestFitImage(named, extractedIconSide);
        if (best)
            icons.emplace_back(ChosenIconImage {module, named[*best]});
        else
            icons.emplace_back();
    }
    return icons;
}

} // namespace platform
