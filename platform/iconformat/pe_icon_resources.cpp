/*
 * Finds icon resources by walking the resource directory's three levels: type, then name or
 * identifier, then language. PeImage first reads the headers for the resource directory's address
 * and the section table, after which relative addresses go through FileOffset to become positions
 * in the file. Directory offsets count from the directory's start, whereas the picture data is
 * given by an address relative to the whole image. Malformed structure ends the read with
 * MalformedIconData, and no partial list is returned.
 */
#include "platform/iconformat/pe_icon_resources.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

constexpr std::uint32_t peSignature = 0x00004550; // "PE\0\0"
constexpr std::size_t fileHeaderSize = 20;
constexpr std::uint16_t pe32Magic = 0x10B;
constexpr std::uint16_t pe32PlusMagic = 0x20B;
constexpr std::size_t pe32DirectoryCountField = 92;      // in the optional header, followed by the
constexpr std::size_t pe32PlusDirectoryCountField = 108; // data directories, 8 bytes each
constexpr std::size_t resourceDirectoryIndex = 2;
constexpr std::size_t sectionHeaderSize = 40;
constexpr std::size_t directoryHeaderSize = 16;
constexpr std::size_t directoryEntrySize = 8;
constexpr std::uint32_t highBit = 0x80000000u;
// The most sections the system's loader accepts in a module.
constexpr std::size_t largestSectionCount = 96;

struct Section {
    std::uint32_t virtualAddress = 0;
    std::uint32_t virtualSize = 0;
    std::uint32_t rawSize = 0;
    std::uint32_t rawOffset = 0;
};

// Keeps a reference to the module, which must outlive it.
class PeImage {
public:
    PeImage(const IconBytes& module, std::uint64_t peHeaderOffset) : module_(module)
    {
        const std::uint64_t fileHeader = peHeaderOffset + 4;
        const std::size_t sectionCount = module.word(fileHeader + 2);
        const std::uint64_t optionalHeaderSize = module.word(fileHeader + 16);
        const std::uint64_t optionalHeader = fileHeader + fileHeaderSize;
        const auto magic = module.word(optionalHeader);
        if ((magic != pe32Magic && magic != pe32PlusMagic) || sectionCount > largestSectionCount)
            throw MalformedIconData();
        const std::uint64_t directoryCountOffset
            = optionalHeader + (magic == pe32Magic ? pe32DirectoryCountField : pe32PlusDirectoryCountField);
        // The resource entry is the third, so the count must be at least 3 for it to exist. In a
        // PE32 header it sits at 92 + 4 + 2 * 8 = 112. Otherwise resourceRva_ stays 0, which
        // HasResources reads as no resources.
        if (module.dword(directoryCountOffset) > resourceDirectoryIndex) {
            const std::uint64_t resourceEntry = directoryCountOffset + 4 + resourceDirectoryIndex * 8;
            resourceRva_ = module.dword(resourceEntry);
        }
        // The section table follows the optional header at its declared size, since the number of
        // data directories can vary.
        const std::uint64_t sectionTable = optionalHeader + optionalHeaderSize;
        for (std::size_t i = 0; i < sectionCount; ++i) {
            const std::uint64_t header = sectionTable + i * sectionHeaderSize;
            sections_.push_back({.virtualAddress = module.dword(header + 12),
                .virtualSize = module.dword(header + 8),
                .rawSize = module.dword(header + 16),
                .rawOffset = module.dword(header + 20)});
        }
    }

    bool HasResources() const { return resourceRva_ != 0; }

    // The file offset of length bytes at a relative virtual address; they must lie in the part of
    // a section that the file stores.
    std::uint64_t FileOffset(std::uint64_t rva, std::uint64_t length) const
    {
        for (const auto& section : sections_) {
            // The larger size decides which section an address belongs to; the stored size then
            // decides whether the file has its bytes. With a virtual size of 0x3000 and a raw size
            // of 0x1000, an address 0x2000 into the section matches it but throws.
            const std::uint64_t mappedSize = std::max(section.virtualSize, section.rawSize);
            if (rva < section.virtualAddress || rva - section.virtualAddress >= mappedSize)
                continue;
            const std::uint64_t into = rva - section.virtualAddress;
            if (into + length > section.rawSize)
                throw MalformedIconData();
            return section.rawOffset + into;
        }
        throw MalformedIconData();
    }

    // Offsets inside the resource directory count from its start.
    std::uint64_t ResourceOffset(std::uint32_t offset, std::uint64_t length) const
    {
        return FileOffset(std::uint64_t{resourceRva_} + offset, length);
    }

    const IconBytes& module() const { return module_; }

private:
    const IconBytes& module_;
    std::uint32_t resourceRva_ = 0;
    std::vector<Section> sections_;
};

struct DirectoryEntry {
    std::uint32_t name = 0;   // an identifier, or with the high bit set a name's offset
    std::uint32_t target = 0; // a subdirectory's offset with the high bit set, else a data entry's
};

// The entries of a directory, at most limit of them.
std::vector<DirectoryEntry> DirectoryEntries(const PeImage& image, std::uint32_t directoryOffset, std::size_t limit)
{
    const auto& module = image.module();
    const std::uint64_t header = image.ResourceOffset(directoryOffset, directoryHeaderSize);
    // Named and numbered entries lie in one array, so their counts are added. The limit applies
    // before the range check, so reading one language needs only the first entry to be stored.
    const std::size_t count = std::min(std::size_t{module.word(header + 12)} + module.word(header + 14), limit);
    // The whole array is checked here to lie in one section, which lets the loop step through it
    // by plain file offsets.
    const std::uint64_t first
        = image.ResourceOffset(std::uint64_t{directoryOffset} + directoryHeaderSize, count * directoryEntrySize);
    std::vector<DirectoryEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t entry = first + i * directoryEntrySize;
        entries.push_back({module.dword(entry), module.dword(entry + 4)});
    }
    return entries;
}

std::vector<DirectoryEntry> DirectoryEntries(const PeImage& image, std::uint32_t directoryOffset)
{
    return DirectoryEntries(image, directoryOffset, std::numeric_limits<std::size_t>::max());
}

std::uint32_t Subdirectory(const DirectoryEntry& entry)
{
    if ((entry.target & highBit) == 0)
        throw MalformedIconData();
    return entry.target & ~highBit;
}

std::optional<std::uint16_t> IdentifierOf(const DirectoryEntry& entry)
{
    if (entry.name & highBit)
        return std::nullopt;
    return static_cast<std::uint16_t>(entry.name);
}

// The data of the first language under a name's entry.
ByteRange FirstLanguageData(const PeImage& image, const DirectoryEntry& nameEntry)
{
    const auto languages = DirectoryEntries(image, Subdirectory(nameEntry), 1);
    if (languages.empty() || (languages.front().target & highBit))
        throw MalformedIconData();
    // Bytes 0 to 3 of the data entry hold the address and 4 to 7 the size. The address is relative
    // to the image, so it goes through FileOffset and not ResourceOffset.
    const std::uint64_t dataEntry = image.ResourceOffset(languages.front().target, 16);
    const auto rva = image.module().dword(dataEntry);
    const auto size = image.module().dword(dataEntry + 4);
    const ByteRange data{image.FileOffset(rva, size), size};
    // FileOffset relies on the section header's figures, which may reach past the file's end; this
    // checks against the module itself.
    if (!image.module().contains(data))
        throw MalformedIconData();
    return data;
}

} // namespace

bool HasPeSignature(const IconBytes& module, std::uint64_t peHeaderOffset)
{
    return module.contains(peHeaderOffset, 4) && module.dword(peHeaderOffset) == peSignature;
}

std::vector<IconResource> ReadPeIconResources(const IconBytes& module, std::uint64_t peHeaderOffset)
{
    const PeImage image(module, peHeaderOffset);
    std::vector<IconResource> resources;
    if (!image.HasResources())
        return resources;
    std::vector<std::uint16_t> typesRead;
    for (const auto& typeEntry : DirectoryEntries(image, 0)) {
        // A type named by a string has no identifier, equals neither constant and is skipped, so
        // *type is read only when it holds a value.
        const auto type = IdentifierOf(typeEntry);
        // A type listed twice is read once, so a crafted directory cannot multiply the work.
        if ((type != iconResourceType && type != groupIconResourceType)
            || std::find(typesRead.begin(), typesRead.end(), *type) != typesRead.end())
            continue;
        typesRead.push_back(*type);
        for (const auto& nameEntry : DirectoryEntries(image, Subdirectory(typeEntry))) {
            // Tested before each addition, so a module with exactly the limit still passes and one
            // more throws.
            if (resources.size() == largestIconResourceCount)
                throw MalformedIconData();
            resources.push_back({*type, IdentifierOf(nameEntry), FirstLanguageData(image, nameEntry)});
        }
    }
    return resources;
}

} // namespace platform
