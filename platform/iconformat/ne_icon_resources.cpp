#include "platform/iconformat/ne_icon_resources.h"

#include <cstdint>

namespace platform {
namespace {

constexpr std::uint16_t neSignature = 0x454E; // "NE"
constexpr std::size_t resourceTableField = 0x24;
constexpr std::size_t residentNameTableField = 0x26;
constexpr std::size_t typeInfoSize = 8;
constexpr std::size_t nameInfoSize = 12;
constexpr std::uint16_t integerFlag = 0x8000;
constexpr unsigned largestAlignmentShift = 16;

std::optional<std::uint16_t> IdentifierOf(std::uint16_t field)
{
    if ((field & integerFlag) == 0)
        return std::nullopt; // the offset of a name
    return static_cast<std::uint16_t>(field & ~integerFlag);
}

} // namespace

bool HasNeSignature(const IconBytes& module, std::uint64_t neHeaderOffset)
{
    return module.contains(neHeaderOffset, 2) && module.word(neHeaderOffset) == neSignature;
}

std::vector<IconResource> ReadNeIconResources(const IconBytes& module, std::uint64_t neHeaderOffset)
{
    std::vector<IconResource> resources;
    const std::uint64_t table = neHeaderOffset + module.word(neHeaderOffset + resourceTableField);
    // An empty table is marked by the resident-name table starting where it would.
    if (table == neHeaderOffset + module.word(neHeaderOffset + residentNameTableField))
        return resources;
    const unsigned shift = module.word(table);
    if (shift > largestAlignmentShift)
        throw MalformedIconData();
    // Each record read moves on through the table, and a read past the module's end throws, so
    // the walk ends on any input.
    std::uint64_t record = table + 2;
    while (const auto typeField = module.word(record)) {
        const std::uint64_t count = module.word(record + 2);
        record += typeInfoSize;
        const auto type = IdentifierOf(typeField);
        if (type != iconResourceType && type != groupIconResourceType) {
            record += count * nameInfoSize;
            continue;
        }
        for (std::uint64_t i = 0; i < count; ++i, record += nameInfoSize) {
            const std::uint64_t offset = std::uint64_t{module.word(record)} << shift;
            const std::uint64_t length = std::uint64_t{module.word(record + 2)} << shift;
            if (!module.contains(offset, length) || resources.size() == largestIconResourceCount)
                throw MalformedIconData();
            resources.push_back({*type, IdentifierOf(module.word(record + 6)), {offset, length}});
        }
    }
    return resources;
}

} // namespace platform
