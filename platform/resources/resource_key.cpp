/*
 * Builds the keys under which resources are stored and found, so "About" becomes "ABOUT" and 101
 * becomes "#101".
 */
#include "platform/resources/resource_key.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/text.h"

namespace platform {

std::string ResourceKey(std::string_view name)
{
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), AsciiUpper);
    return key;
}

std::string ResourceKey(WORD id) { return "#" + std::to_string(id); }

std::string ResourceKey(LPCSTR name)
{
    // Tested first, because an identifier packed into the pointer is no address to read a string
    // from.
    if (IS_INTRESOURCE(name))
        return ResourceKey(static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name)));
    return ResourceKey(std::string_view(name));
}

} // namespace platform
