/*
 * Reads the header first because it names the decoder to run and turns away oversized images
 * before any pixels are decoded; the picture that comes out is then scaled to the requested side.
 */
#include "platform/iconformat/icon_image_decoding.h"

#include "platform/host/image_decoding.h"
#include "platform/iconformat/icon_bitmap_decoding.h"
#include "platform/iconformat/icon_image_header.h"
#include "platform/iconformat/icon_scaling.h"

namespace platform {

std::optional<Image> DecodeIconImage(std::span<const std::byte> image, int side)
{
    const auto header = ReadIconImageHeader(image);
    if (!header)
        return std::nullopt;
    const auto decoded
        = header->encoding == IconImageEncoding::Png ? host::DecodePngBytes(image) : DecodeIconBitmap(image);
    if (!decoded || decoded->empty())
        return std::nullopt;
    return ScaleIconImage(*decoded, side);
}

} // namespace platform
