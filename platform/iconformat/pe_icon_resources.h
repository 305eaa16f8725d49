#pragma once
// Reads the icon resources of a PE module (a 32- or 64-bit Windows program or library) out of
// its resource directory.

#include <cstddef>
#include <vector>

#include "platform/iconformat/icon_byte_view.h"
#include "platform/iconformat/icon_resource.h"

namespace platform {

// Whether the module's new header, at peHeaderOffset, is a PE header.
bool HasPeSignature(const IconByteView& module, std::size_t peHeaderOffset);

// The RT_ICON and RT_GROUP_ICON resources in resource directory order (named resources before
// numbered ones, as the directory keeps them), each in the first language the directory lists.
// Throws MalformedIconData when a header, directory or resource lies outside the module.
std::vector<IconResource> ReadPeIconResources(const IconByteView& module, std::size_t peHeaderOffset);

} // namespace platform
