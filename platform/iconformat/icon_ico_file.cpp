/*
 * Reads the directory entry by entry and turns each into a byte range, widened where the bitmap's
 * own header asks for more. A single entry lying outside the file fails the whole directory.
 */
#include "platform/iconformat/icon_ico_file.h"

#include <algorithm>

#include "platform/iconformat/icon_bitmap_decoding.h"
#include "platform/iconformat/icon_image_header.h"

namespace platform {
namespace {

constexpr std::size_t directoryHeaderSize = 6;
constexpr std::size_t directoryEntrySize = 16;
constexpr std::uint16_t iconFileType = 1;

ByteRange ImageExtent(const IconBytes& file, ByteRange listed)
{
    if (!file.contains(listed))
        throw MalformedIconData();
    // Read up to the file's end rather than the listed length, so that a listed size that is too
    // short does not cut off the header.
    const auto head
        = file.copy({listed.offset, std::min<std::uint64_t>(iconImageHeaderBytes, file.size() - listed.offset)});
    const auto needed = IconBitmapSize(head);
    // A 32 x 32 bitmap at 4 bits listed as 616 bytes becomes 744 with its mask.
    if (needed && *needed > listed.length && file.contains(listed.offset, *needed))
        return {listed.offset, *needed};
    return listed;
}

} // namespace

bool HasIcoSignature(std::span<const std::byte> head)
{
    const IconByteView bytes(head);
    // The length test comes first so that a short head gives false instead of throwing.
    return bytes.contains(0, 4) && bytes.word(0) == 0 && bytes.word(2) == iconFileType;
}

std::vector<ByteRange> IcoFileImages(const IconBytes& file)
{
    const std::size_t count = file.word(4);
    if (file.word(0) != 0 || file.word(2) != iconFileType || count == 0)
        throw MalformedIconData();
    std::vector<ByteRange> images;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = directoryHeaderSize + i * directoryEntrySize;
        images.push_back(ImageExtent(file, {file.dword(entry + 12), file.dword(entry + 8)}));
    }
    return images;
}

} // namespace platform
