/*
 * Turns a stored bitmap into top-down 0xAARRGGBB pixels. LayoutOf works out from the header where
 * the colour table, colour rows and mask rows lie, and both public functions build on it.
 * DecodeIconBitmap checks that the bytes reach the end of that layout, then reads colour and mask
 * row by row and settles transparency last, once it is known whether any pixel stores alpha.
 * IconBitmapSize stops at the layout, so the head of an image is enough for it.
 */
#include "platform/iconformat/icon_bitmap_decoding.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/iconformat/icon_byte_view.h"
#include "platform/iconformat/icon_image_header.h"

namespace platform {
namespace {

constexpr std::uint32_t uncompressed = 0; // BI_RGB
constexpr std::uint32_t opaque = 0xFF000000u;

// Rows are padded to whole 32-bit units: 10 pixels of 24 bits are 240 bits, which round up to 8
// units or 32 bytes.
std::size_t RowBytes(int width, int bitCount) { return (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4; }

// Offsets count from the start of the bitmap. The height is that of one bitmap, as the colour rows
// and the mask rows are equal in number.
struct BitmapLayout {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    std::size_t paletteOffset = 0;
    std::size_t paletteSize = 0;
    std::size_t colourOffset = 0;
    std::size_t colourRowBytes = 0;
    std::size_t maskOffset = 0;
    std::size_t maskRowBytes = 0;
};

// From the header alone: where the parts lie, not whether the bytes hold them.
std::optional<BitmapLayout> LayoutOf(std::span<const std::byte> dib)
{
    const IconByteView bytes(dib);
    const auto header = ReadIconImageHeader(dib);
    if (!header || header->encoding != IconImageEncoding::Dib)
        return std::nullopt;
    const int bitCount = header->bitCount;
    const bool supportedDepth = bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32;
    if (!supportedDepth || bytes.dword(16) != uncompressed)
        return std::nullopt;

    BitmapLayout layout;
    layout.width = header->width;
    layout.height = header->height;
    layout.bitCount = bitCount;
    // The first field is the header's own size, so the colour table is found after longer headers
    // too.
    layout.paletteOffset = bytes.dword(0);
    if (bitCount <= 8) {
        const std::size_t coloursUsed = bytes.dword(32);
        const std::size_t fullPalette = std::size_t{1} << bitCount;
        if (coloursUsed > fullPalette)
            return std::nullopt;
        // A count of zero means a full table, such as 16 colours at 4 bits.
        layout.paletteSize = coloursUsed ? coloursUsed : fullPalette;
    }
    const auto rows = static_cast<std::size_t>(layout.height);
    // The parts follow each other without gaps. For 32 x 32 at 4 bits with a 40-byte header and 16
    // colours, colour starts at 104, the mask at 104 + 16 * 32 = 616, and the bitmap ends at 744.
    layout.colourOffset = layout.paletteOffset + layout.paletteSize * 4;
    layout.colourRowBytes = RowBytes(layout.width, bitCount);
    layout.maskOffset = layout.colourOffset + layout.colourRowBytes * rows;
    layout.maskRowBytes = RowBytes(layout.width, 1);
    return layout;
}

std::size_t EndOf(const BitmapLayout& layout)
{
    return layout.maskOffset + layout.maskRowBytes * static_cast<std::size_t>(layout.height);
}

std::vector<std::uint32_t> PaletteOf(const IconByteView& bytes, const BitmapLayout& layout)
{
    std::vector<std::uint32_t> palette(layout.paletteSize);
    // The fourth byte of a table entry is not alpha, so it is replaced by full opacity.
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = opaque | (bytes.dword(layout.paletteOffset + i * 4) & 0x00FFFFFFu);
    return palette;
}

// Pixel x of one stored row of the colour bitmap as 0xAARRGGBB: opaque, except that a 32-bit
// pixel keeps its stored alpha.
std::uint32_t ColourAt(const IconByteView& row, int x, const BitmapLayout& layout,
    const std::vector<std::uint32_t>& palette)
{
    const auto column = static_cast<std::size_t>(x);
    switch (layout.bitCount) {
    case 24:
        // The bytes are stored blue, green, red.
        return opaque | std::uint32_t{row.byte(column * 3 + 2)} << 16 | std::uint32_t{row.byte(column * 3 + 1)} << 8
            | row.byte(column * 3);
    case 32: return row.dword(column * 4);
    default: {
        const std::size_t bit = column * layout.bitCount;
        // The leftmost pixel sits in the highest bits. At 4 bits, pixel 2 starts at bit 8 and
        // shifts by 4 (high half of byte 1), while pixel 3 starts at bit 12 and shifts by 0 (low
        // half).
        const int shift = 8 - layout.bitCount - static_cast<int>(bit % 8);
        const unsigned index = (row.byte(bit / 8) >> shift) & ((1u << layout.bitCount) - 1);
        // An index past a short colour table shows black.
        return index < palette.size() ? palette[index] : opaque;
    }
    }
}

bool MaskBitSet(const IconByteView& maskRow, int x)
{
    return (maskRow.byte(static_cast<std::size_t>(x) / 8) >> (7 - x % 8)) & 1;
}

} // namespace

std::optional<Image> DecodeIconBitmap(std::span<const std::byte> dib)
{
    const IconByteView bytes(dib);
    try {
        const auto layout = LayoutOf(dib);
        // Checked before the pixels are allocated, so a header claiming a huge size without the
        // bytes to match costs no memory.
        if (!layout || !bytes.contains(0, EndOf(*layout)))
            return std::nullopt;
        const auto palette = PaletteOf(bytes, *layout);
        const auto width = static_cast<std::size_t>(layout->width);
        Image image{layout->width, layout->height, std::vector<std::uint32_t>(width * layout->height)};
        std::vector<bool> masked(image.pixels.size());
        for (int y = 0; y < layout->height; ++y) {
            // Stored rows run bottom-up, so output row 0 comes from the last stored row.
            const auto storedRow = static_cast<std::size_t>(layout->height - 1 - y);
            const IconByteView colours(
                bytes.slice(layout->colourOffset + storedRow * layout->colourRowBytes, layout->colourRowBytes));
            const IconByteView mask(
                bytes.slice(layout->maskOffset + storedRow * layout->maskRowBytes, layout->maskRowBytes));
            for (int x = 0; x < layout->width; ++x) {
                const auto at = static_cast<std::size_t>(y) * width + x;
                image.pixels[at] = ColourAt(colours, x, *layout, palette);
                masked[at] = MaskBitSet(mask, x);
            }
        }
        // A 32-bit image with zero alpha throughout would come out wholly invisible, so it counts
        // as storing none and the mask decides.
        const bool storesAlpha = layout->bitCount == 32
            && std::any_of(image.pixels.begin(), image.pixels.end(), [](std::uint32_t pixel) { return pixel >> 24; });
        if (!storesAlpha) {
            // Setting opacity here matters for 32-bit pixels with zero alpha; other depths are
            // opaque already. Masked pixels lose their colour as well.
            for (std::size_t at = 0; at < image.pixels.size(); ++at)
                image.pixels[at] = masked[at] ? 0u : (opaque | image.pixels[at]);
        }
        return image;
    } catch (const MalformedIconData&) {
        return std::nullopt;
    }
}

std::optional<std::size_t> IconBitmapSize(std::span<const std::byte> dib)
{
    // No check against the span's length: the result may be larger than dib, which is how a caller
    // holding just the head learns the full size.
    const auto layout = LayoutOf(dib);
    if (!layout)
        return std::nullopt;
    return EndOf(*layout);
}

} // namespace platform
