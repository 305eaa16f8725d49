#pragma once
// Chooses, out of the images of one icon, the one that best fits the size icons are shown at,
// and decodes it.

#include <optional>
#include <vector>

#include "platform/base/image.h"
#include "platform/iconformat/icon_bytes.h"

namespace platform {

// The images of an icon, each a bitmap (DIB) or a PNG stream inside file, are ranked by what
// each image's own header says: an image of side x side, else the nearest in size (summing the
// differences in width and height); among equally near ones the deepest in colour, then one
// larger than side (reducing keeps more than enlarging), then the first. The best one that
// decodes to a picture that is not blank comes back at side x side; images whose header cannot
// be read, longer than largestIconImageBytes, or that do not decode are passed over. Nothing
// when none is left.
std::optional<Image> DecodeBestFitImage(const IconBytes& file, const std::vector<ByteRange>& images, int side);

} // namespace platform
