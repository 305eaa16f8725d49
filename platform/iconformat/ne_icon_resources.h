#pragma once
// Reads the icon resources of an NE module (a 16-bit Windows program or library) out of its
// resource table.

#include <cstdint>
#include <vector>

#include "platform/iconformat/icon_bytes.h"
#include "platform/iconformat/icon_resource.h"

namespace platform {

// Whether the module's new header, at neHeaderOffset, is an NE header.
bool HasNeSignature(const IconBytes& module, std::uint64_t neHeaderOffset);

// The RT_ICON and RT_GROUP_ICON resources in resource table order. Throws MalformedIconData
// when the table or a resource lies outside the module, or it lists more than
// largestIconResourceCount icon resources.
std::vector<IconResource> ReadNeIconResources(const IconBytes& module, std::uint64_t neHeaderOffset);

} // namespace platform
