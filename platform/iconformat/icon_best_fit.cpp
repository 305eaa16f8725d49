/*
 * Picks an icon image in two passes, so that few images are decoded. The first reads just the
 * headers and ranks them with FitRank; the second copies and decodes whole images in that order
 * until one is not blank.
 */
#include "platform/iconformat/icon_best_fit.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <span>
#include <tuple>

#include "platform/host/image_decoding.h"
#include "platform/iconformat/icon_bitmap_decoding.h"
#include "platform/iconformat/icon_image_header.h"
#include "platform/iconformat/icon_scaling.h"

namespace platform {
namespace {

// Smaller is better.
auto FitRank(const IconImageHeader& header, int side)
{
    // Tuples compare left to right, and the negated depth puts deeper images first. For side 32,
    // 24 x 24 and 40 x 40 are both 16 away; at equal depth 40 x 40 wins, as false sorts before
    // true.
    const int distance = std::abs(header.width - side) + std::abs(header.height - side);
    const bool smaller = header.width < side || header.height < side;
    return std::make_tuple(distance, -header.bitCount, smaller);
}

struct Candidate {
    ByteRange image;
    IconImageHeader header;
};

std::optional<IconImageHeader> HeaderOf(const IconBytes& file, ByteRange image)
{
    if (image.length > largestIconImageBytes)
        return std::nullopt;
    // An image shorter than a header is read to its own end.
    const auto head = file.copy({image.offset, std::min<std::uint64_t>(image.length, iconImageHeaderBytes)});
    return ReadIconImageHeader(head);
}

// One icon image, a bitmap (DIB) or a PNG stream, decoded and scaled to side x side (see
// ScaleIconImage); nothing when it does not decode.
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

} // namespace

std::optional<Image> DecodeBestFitImage(const IconBytes& file, const std::vector<ByteRange>& images, int side)
{
    std::vector<Candidate> candidates;
    for (const auto& image : images) {
        if (const auto header = HeaderOf(file, image))
            candidates.push_back({image, *header});
    }
    // A stable sort keeps directory order among equal ranks.
    std::stable_sort(candidates.begin(), candidates.end(), [side](const Candidate& left, const Candidate& right) {
        return FitRank(left.header, side) < FitRank(right.header, side);
    });
    for (const auto& candidate : candidates) {
        auto decoded = DecodeIconImage(file.copy(candidate.image), side);
        if (decoded && !IsBlankImage(*decoded))
            return decoded;
    }
    return std::nullopt;
}

} // namespace platform
