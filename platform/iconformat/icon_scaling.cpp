/*
 * Resamples a picture by area. Each axis is worked out once as lists of old pixels and their
 * shares, and an old pixel's weight in the two-dimensional loop starts as the product of its row
 * and column shares. The result starts fully transparent and only the centred, fitted rectangle is
 * written, which leaves the margins clear. Pixels hold alpha in the top byte, then red, green and
 * blue.
 */
#include "platform/iconformat/icon_scaling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

struct Contribution {
    int source = 0;
    double weight = 0; // the share of the new pixel that this old pixel covers
};

// For each of `to` new pixels along one axis, the old pixels of `from` it covers and by how much.
std::vector<std::vector<Contribution>> AxisContributions(int from, int to)
{
    std::vector<std::vector<Contribution>> contributions(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double start = i * step;
        const double end = start + step;
        // From 48 to 32 the step is 1.5: new pixel 0 takes old pixel 0 with share 2/3 and old
        // pixel 1 with 1/3. The bound at from - 1 keeps a rounding error in end from naming a
        // pixel past the edge.
        const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
        for (int source = static_cast<int>(start); source <= last; ++source) {
            const double covered = std::min(end, source + 1.0) - std::max(start, static_cast<double>(source));
            if (covered > 0)
                contributions[static_cast<std::size_t>(i)].push_back({source, covered / step});
        }
    }
    return contributions;
}

std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

std::uint32_t Rounded(double value) { return static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L)); }

} // namespace

Image ScaleIconImage(const Image& image, int side)
{
    if (image.width == side && image.height == side)
        return image;
    Image result{side, side, std::vector<std::uint32_t>(static_cast<std::size_t>(side) * side)};
    if (image.empty())
        return result;

    const double scale = std::min(static_cast<double>(side) / image.width, static_cast<double>(side) / image.height);
    // A 256 x 1 picture at side 32 would get height 0.125, rounded to 0; the clamp keeps one row.
    const int width = std::clamp(static_cast<int>(std::lround(image.width * scale)), 1, side);
    const int height = std::clamp(static_cast<int>(std::lround(image.height * scale)), 1, side);
    const int left = (side - width) / 2;
    const int top = (side - height) / 2;
    const auto columns = AxisContributions(image.width, width);
    const auto rows = AxisContributions(image.height, height);

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double alpha = 0, red = 0, green = 0, blue = 0;
            for (const auto& row : rows[static_cast<std::size_t>(y)]) {
                for (const auto& column : columns[static_cast<std::size_t>(x)]) {
                    const auto pixel = image.at(column.source, row.source);
                    // Colour counts in proportion to opacity, so the hidden colour of transparent
                    // pixels does not bleed into edges.
                    const double weight = row.weight * column.weight * Channel(pixel, 24);
                    alpha += weight;
                    red += weight * Channel(pixel, 16);
                    green += weight * Channel(pixel, 8);
                    blue += weight * Channel(pixel, 0);
                }
            }
            if (alpha <= 0)
                continue;
            // Dividing by alpha undoes that weighting: opaque red and a clear pixel in equal parts
            // give alpha 128 with red still 255.
            result.pixels[static_cast<std::size_t>(top + y) * side + left + x] = Rounded(alpha) << 24
                | Rounded(red / alpha) << 16 | Rounded(green / alpha) << 8 | Rounded(blue / alpha);
        }
    }
    return result;
}

} // namespace platform
