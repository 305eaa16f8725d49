#pragma once
// Chooses, out of the images of one icon, the one that best fits the size icons are shown at.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// The images of an icon, each a bitmap (DIB) or a PNG stream. The choice, by what each image's
// own header says: an image of side x side, else the nearest in size (summing the differences in
// width and height); among equally near ones the deepest in colour, then one larger than side
// (reducing keeps more than enlarging), then the first. Images whose header cannot be read are
// passed over; nothing when none is left.
std::optional<std::size_t> ChooseBestFitImage(const std::vector<std::span<const std::byte>>& images, int side);

} // namespace platform
