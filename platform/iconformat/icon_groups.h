#pragma once
// Puts a module's icons together from its icon resources: each icon group (RT_GROUP_ICON) is a
// directory of the images (RT_ICON resources, by identifier) of one icon.

#include <vector>

#include "platform/iconformat/icon_bytes.h"
#include "platform/iconformat/icon_list.h"
#include "platform/iconformat/icon_resource.h"

namespace platform {

// One icon per group, in the order given, up to largestIconCount, each the image of the group
// that best fits extractedIconSide (see DecodeBestFitImage); an image the group names but the
// module lacks is passed over, and so is a group with no image left. Throws MalformedIconData
// for a group whose directory is malformed, or when the groups name more than
// largestIconResourceCount images together.
IconList IconsFromGroups(const IconBytes& module, const std::vector<IconResource>& resources);

} // namespace platform
