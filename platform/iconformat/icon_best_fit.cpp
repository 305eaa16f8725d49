#include "platform/iconformat/icon_best_fit.h"

#include <cstdlib>
#include <tuple>

#include "platform/iconformat/icon_image_header.h"

namespace platform {
namespace {

// Smaller is better.
auto FitRank(const IconImageHeader& header, int side)
{
    const int distance = std::abs(header.width - side) + std::abs(header.height - side);
    const bool smaller = header.width < side || header.height < side;
    return std::make_tuple(distance, -header.bitCount, smaller);
}

} // namespace

std::optional<std::size_t> ChooseBestFitImage(const std::vector<std::span<const std::byte>>& images, int side)
{
    std::optional<std::size_t> best;
    std::optional<IconImageHeader> bestHeader;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto header = ReadIconImageHeader(images[i]);
        if (header && (!bestHeader || FitRank(*header, side) < FitRank(*bestHeader, side))) {
            best = i;
            bestHeader = header;
        }
    }
    return best;
}

} // namespace platform
