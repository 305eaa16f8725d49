/*
 * Works out an icon image's encoding, size and bit depth without decoding it. The PNG signature
 * decides between the two readers, and anything without it is read as a bitmap. Both readers check
 * that the fixed part of their header is there before using its fields, and both hold the size to
 * the same limits, so a returned header has sides from 1 to 256.
 */
#include "platform/iconformat/icon_image_header.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/iconformat/icon_byte_view.h"

namespace platform {
namespace {

constexpr std::array<std::uint8_t, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t pngIhdrEnd = 8 + 8 + 13; // signature, chunk length and type, IHDR data
constexpr std::size_t bitmapInfoHeaderSize = 40;

bool StartsWithPngSignature(std::span<const std::byte> image)
{
    return image.size() >= pngSignature.size()
        && std::equal(pngSignature.begin(), pngSignature.end(), image.begin(),
            [](std::uint8_t expected, std::byte actual) { return std::to_integer<std::uint8_t>(actual) == expected; });
}

// Needed for PNG fields, which are stored high byte first: 00 00 01 00 gives 256.
std::uint32_t BigEndianDword(const IconByteView& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | bytes.byte(offset + i);
    return value;
}

int PngChannels(std::uint8_t colourType)
{
    switch (colourType) {
    case 0: return 1; // grey
    case 2: return 3; // RGB
    case 3: return 1; // palette index
    case 4: return 2; // grey and alpha
    case 6: return 4; // RGBA
    default: return 0;
    }
}

// The 64-bit parameters hold a PNG's unsigned sizes and a bitmap's signed ones unchanged, so huge
// and negative values are both refused.
bool IsIconSized(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= largestIconImageSide && height <= largestIconImageSide;
}

std::optional<IconImageHeader> ReadPngHeader(const IconByteView& bytes)
{
    if (!bytes.contains(0, pngIhdrEnd) || BigEndianDword(bytes, 12) != 0x49484452) // "IHDR"
        return std::nullopt;
    const auto width = BigEndianDword(bytes, 16);
    const auto height = BigEndianDword(bytes, 20);
    const int channels = PngChannels(bytes.byte(25));
    if (!IsIconSized(width, height) || channels == 0)
        return std::nullopt;
    // The depth byte counts one channel: 8 bits of RGBA give 8 * 4 = 32.
    return IconImageHeader{IconImageEncoding::Png, static_cast<int>(width), static_cast<int>(height),
        bytes.byte(24) * channels};
}

std::optional<IconImageHeader> ReadDibHeader(const IconByteView& bytes)
{
    if (!bytes.contains(0, bitmapInfoHeaderSize) || bytes.dword(0) < bitmapInfoHeaderSize)
        return std::nullopt;
    const auto width = static_cast<std::int32_t>(bytes.dword(4));
    // The height counts the colour bitmap and the mask below it.
    const auto doubledHeight = static_cast<std::int32_t>(bytes.dword(8));
    // A stored height of 64 means a 32-row picture; 1 halves to 0 and is refused.
    if (!IsIconSized(width, doubledHeight / 2))
        return std::nullopt;
    return IconImageHeader{IconImageEncoding::Dib, width, doubledHeight / 2, bytes.word(14)};
}

} // namespace

std::optional<IconImageHeader> ReadIconImageHeader(std::span<const std::byte> image)
{
    const IconByteView bytes(image);
    return StartsWithPngSignature(image) ? ReadPngHeader(bytes) : ReadDibHeader(bytes);
}

} // namespace platform
