/*
 * Decodes an icon's bitmap, made of a header, an optional palette, a colour bitmap and a 1-bit
 * mask, into 0xAARRGGBB pixels. DecodeIconDib reads the header, works out where each part starts
 * and checks that all fit before it touches palette or pixels. PixelOf and Byte do no bounds
 * checks of their own and rely on that.
 */
#include "platform/resources/icon_dib.h"

#include <cstdint>
#include <vector>

#include "platform/resources/little_endian.h"

namespace platform {
namespace {

constexpr std::size_t infoHeaderSize = 40;
constexpr std::uint32_t uncompressed = 0; // BI_RGB
constexpr int largestIcon = 256;

// Rows are padded to a multiple of 4 bytes: at 1 bit, width 32 gives 63 / 32 * 4 = 4 bytes and
// width 33 gives 64 / 32 * 4 = 8.
std::size_t RowBytes(int width, int bitCount)
{
    return (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
}

std::uint8_t Byte(std::span<const std::byte> bytes, std::size_t offset)
{
    return std::to_integer<std::uint8_t>(bytes[offset]);
}

bool HasAnyAlpha(std::span<const std::byte> pixels32)
{
    // Pixels are stored as blue, green, red, alpha, so the alpha bytes sit at 3, 7, 11 and so on.
    for (std::size_t at = 3; at < pixels32.size(); at += 4) {
        if (Byte(pixels32, at) != 0)
            return true;
    }
    return false;
}

// The colour of pixel x in one row of the colour bitmap as 0xAARRGGBB: full alpha for
// palette and 24-bit colours, the stored alpha for 32 bits.
std::uint32_t PixelOf(std::span<const std::byte> row, int x, int bitCount, const std::vector<std::uint32_t>& palette)
{
    switch (bitCount) {
    case 24: {
        const auto at = static_cast<std::size_t>(x) * 3;
        return 0xFF000000u | std::uint32_t{Byte(row, at + 2)} << 16 | std::uint32_t{Byte(row, at + 1)} << 8 | Byte(row, at);
    }
    case 32:
        return ReadDword(row, static_cast<std::size_t>(x) * 4);
    default: {
        const auto bit = static_cast<std::size_t>(x) * bitCount;
        // The leftmost pixel is in the highest bits. At 4 bits, x = 0 shifts by 4 for the upper
        // half of the byte and x = 1 shifts by 0 for the lower.
        const int shift = 8 - bitCount - static_cast<int>(bit % 8);
        const auto index = (Byte(row, bit / 8) >> shift) & ((1u << bitCount) - 1);
        // A palette may be shorter than the depth allows; indices beyond it become opaque black.
        return index < palette.size() ? palette[index] : 0xFF000000u;
    }
    }
}

} // namespace

std::optional<int> IconDibBitCount(std::span<const std::byte> dib)
{
    if (dib.size() < infoHeaderSize || ReadDword(dib, 0) < infoHeaderSize)
        return std::nullopt;
    return ReadWord(dib, 14);
}

std::optional<Image> DecodeIconDib(std::span<const std::byte> dib)
{
    const auto bitCount = IconDibBitCount(dib);
    if (!bitCount)
        return std::nullopt;
    const auto headerSize = ReadDword(dib, 0);
    const auto width = static_cast<std::int32_t>(ReadDword(dib, 4));
    // The stored height counts the colour bitmap and the mask together, so a 32-pixel icon stores
    // 64.
    const auto height = static_cast<std::int32_t>(ReadDword(dib, 8)) / 2;
    const auto compression = ReadDword(dib, 16);
    const auto coloursUsed = ReadDword(dib, 32);
    const bool supportedDepth = *bitCount == 1 || *bitCount == 4 || *bitCount == 8 || *bitCount == 24 || *bitCount == 32;
    if (!supportedDepth || compression != uncompressed || width <= 0 || width > largestIcon || height <= 0
        || height > largestIcon || headerSize > dib.size())
        return std::nullopt;

    // A count of zero means the full palette, such as 16 colours at 4 bits. Deeper images take no
    // palette here, whatever their count.
    const std::size_t paletteSize = *bitCount <= 8 ? (coloursUsed ? coloursUsed : 1u << *bitCount) : 0;
    const std::size_t colourOffset = headerSize + paletteSize * 4;
    const std::size_t colourRow = RowBytes(width, *bitCount);
    const std::size_t maskOffset = colourOffset + colourRow * height;
    const std::size_t maskRow = RowBytes(width, 1);
    if (paletteSize > 256 || maskOffset + maskRow * height > dib.size())
        return std::nullopt;

    std::vector<std::uint32_t> palette(paletteSize);
    // The fourth byte of a palette entry is not alpha, so it is replaced by full opacity.
    for (std::size_t i = 0; i < paletteSize; ++i)
        palette[i] = 0xFF000000u | (ReadDword(dib, headerSize + i * 4) & 0x00FFFFFFu);

    // A 32-bit image that stores any alpha is drawn with it; any other is opaque wherever its
    // mask is clear.
    const auto colourBitmap = dib.subspan(colourOffset, colourRow * height);
    const bool storedAlpha = *bitCount == 32 && HasAnyAlpha(colourBitmap);
    Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom up: with height 32, output row 0 comes from stored row 31, in
        // both colours and mask.
        const auto stored = static_cast<std::size_t>(height - 1 - y);
        const auto colours = colourBitmap.subspan(stored * colourRow, colourRow);
        const auto mask = dib.subspan(maskOffset + stored * maskRow, maskRow);
        for (int x = 0; x < width; ++x) {
            const auto pixel = PixelOf(colours, x, *bitCount, palette);
            // Mask bits also run from the highest down: x = 10 reads byte 1 shifted by 5. A set
            // bit means transparent.
            const bool masked = (Byte(mask, static_cast<std::size_t>(x) / 8) >> (7 - x % 8)) & 1;
            // Full alpha is forced in the last case because a 32-bit image without stored alpha
            // has zero there and would vanish.
            image.pixels[static_cast<std::size_t>(y) * width + x] =
                storedAlpha ? pixel : masked ? 0u : pixel | 0xFF000000u;
        }
    }
    return image;
}

} // namespace platform
