/*
 * Joins two kinds of resource: image resources are indexed by identifier, then each group's
 * directory is resolved through that index to byte ranges for the best-fit choice. One budget of
 * entries is shared by the groups of a module. A malformed group throws, which also discards the
 * icons already made.
 */
#include "platform/iconformat/icon_groups.h"

#include <cstdint>
#include <unordered_map>

#include "platform/iconformat/icon_best_fit.h"

namespace platform {
namespace {

constexpr std::size_t groupHeaderSize = 6;
constexpr std::size_t groupEntrySize = 14;
constexpr std::uint16_t iconGroupType = 1;

using IconImages = std::unordered_map<std::uint16_t, ByteRange>;

IconImages ImagesById(const std::vector<IconResource>& resources)
{
    IconImages images;
    for (const auto& resource : resources) {
        // If an identifier occurs twice, emplace keeps the first. Resources without one cannot be
        // named by a group entry.
        if (resource.type == iconResourceType && resource.id)
            images.emplace(*resource.id, resource.data);
    }
    return images;
}

// The images a group names that the module has. Every entry read spends one unit of budget:
// groups sharing or overlapping their bytes could otherwise name far more entries than fit in
// the module.
std::vector<ByteRange> GroupImages(const IconBytes& module, ByteRange group, const IconImages& images,
    std::size_t& budget)
{
    if (group.length < groupHeaderSize)
        throw MalformedIconData();
    const std::size_t count = module.word(group.offset + 4);
    // The directory must hold all the entries it counts: 3 entries need 6 + 3 * 14 = 48 bytes.
    // Testing the budget here keeps the subtraction below from wrapping.
    if (module.word(group.offset) != 0 || module.word(group.offset + 2) != iconGroupType
        || groupHeaderSize + count * groupEntrySize > group.length || count > budget)
        throw MalformedIconData();
    budget -= count;
    std::vector<ByteRange> named;
    for (std::size_t i = 0; i < count; ++i) {
        // The image's identifier is the last two bytes of the 14-byte entry.
        const auto found = images.find(module.word(group.offset + groupHeaderSize + i * groupEntrySize + 12));
        if (found != images.end())
            named.push_back(found->second);
    }
    return named;
}

} // namespace

IconList IconsFromGroups(const IconBytes& module, const std::vector<IconResource>& resources)
{
    const auto images = ImagesById(resources);
    std::size_t budget = largestIconResourceCount;
    IconList icons;
    for (const auto& resource : resources) {
        if (resource.type != groupIconResourceType)
            continue;
        // Groups that gave no icon do not count towards this limit.
        if (icons.size() == largestIconCount)
            break;
        if (auto icon
            = DecodeBestFitImage(module, GroupImages(module, resource.data, images, budget), extractedIconSide))
            icons.push_back(std::move(*icon));
    }
    return icons;
}

} // namespace platform
