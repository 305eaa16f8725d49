#pragma once
// The icons of one file, as icon extraction keeps them between calls.

#include <cstddef>
#include <vector>

#include "platform/base/image.h"

namespace platform {

// Icons are extracted at the size the system shows icons at (SM_CXICON x SM_CYICON).
inline constexpr int extractedIconSide = 32;

// A file's first largestIconCount icons count: at 4 KB each, a file's icons stay within 4 MB.
inline constexpr std::size_t largestIconCount = 1024;

// In the file's order, each decoded at extractedIconSide and never blank: an icon none of whose
// images decodes to something visible is left out, so that counting a file's icons and
// extracting them agree.
using IconList = std::vector<Image>;

} // namespace platform
