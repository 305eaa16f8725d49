#pragma once
// Reads the icon resources of a PE module (a 32- or 64-bit Windows program or library) out of
// its resource directory.

#include <cstdint>
#include <vector>

#include "platform/iconformat/icon_bytes.h"
#include "platform/iconformat/icon_resource.h"

namespace platform {

// Whether the module's new header, at peHeaderOffset, is a PE header.
bool HasPeSignature(const IconBytes& module, std::uint64_t peHeaderOffset);

// The RT_ICON and RT_GROUP_ICON resources in resource directory order (named resources before
// numbered ones, as the directory keeps them), each in the first language the directory lists.
// Throws MalformedIconData when a header, directory or resource lies outside the module, or it
// has more sections than loaders accept or more than largestIconResourceCount icon resources.
std::vector<IconResource> ReadPeIconResources(const IconBytes& module, std::uint64_t peHeaderOffset);

} // namespace platform
