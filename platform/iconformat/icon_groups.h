#pragma once
// Puts a module's icons together from its icon resources: each icon group (RT_GROUP_ICON) is a
// directory of the images (RT_ICON resources, by identifier) of one icon.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/iconformat/icon_list.h"
#include "platform/iconformat/icon_resource.h"

namespace platform {

// One icon per group, in the order given, with the image of the group that best fits
// extractedIconSide; an image the group names but the module lacks is passed over. The
// resources lie inside *module. Throws MalformedIconData for a group whose directory is
// malformed, or when the groups name more images together than the module could hold.
IconList IconsFromGroups(const std::vector<IconResource>& resources, const std::shared_ptr<const std::vector<std::byte>>& module);

} // namespace platform
