#include "platform/iconformat/icon_ico_file.h"

namespace platform {
namespace {

constexpr std::size_t directoryHeaderSize = 6;
constexpr std::size_t directoryEntrySize = 16;
constexpr std::uint16_t iconFileType = 1;

} // namespace

bool HasIcoSignature(std::span<const std::byte> head)
{
    const IconByteView bytes(head);
    return bytes.Contains(0, 4) && bytes.Word(0) == 0 && bytes.Word(2) == iconFileType;
}

std::vector<std::span<const std::byte>> IcoFileImages(const IconByteView& file)
{
    const std::size_t count = file.Word(4);
    if (file.Word(0) != 0 || file.Word(2) != iconFileType || count == 0)
        throw MalformedIconData();
    std::vector<std::span<const std::byte>> images;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = directoryHeaderSize + i * directoryEntrySize;
        images.push_back(file.Slice(file.Dword(entry + 12), file.Dword(entry + 8)));
    }
    return images;
}

} // namespace platform
