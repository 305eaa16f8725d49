#pragma once
// Brings an icon picture to the size icons are shown at.

#include "platform/base/image.h"

namespace platform {

// The image fitted into a side x side square, its proportions kept and any margin transparent.
// Each new pixel averages the old pixels it covers by area (weighted by alpha), so reducing keeps
// detail and enlarging by a whole factor repeats pixels. An image of that size comes back as it is.
Image ScaleIconImage(const Image& image, int side);

} // namespace platform
