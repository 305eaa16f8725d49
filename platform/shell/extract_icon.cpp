#include "platform/shell/extract_icon.h"

#include <cstdint>

#include "platform/kernel/file_search.h"
#include "platform/shell/icon_file_cache.h"
#include "platform/user/icon.h"

namespace {

constexpr UINT iconCountIndex = static_cast<UINT>(-1);

} // namespace

HICON ExtractIcon(HINSTANCE, LPCSTR file, UINT index)
{
    const auto path = file ? platform::FindFileOnSearchPath(file) : std::nullopt;
    if (!path)
        return nullptr;
    const auto icons = platform::CachedFileIcons(*path);
    if (index == iconCountIndex)
        return reinterpret_cast<HICON>(static_cast<std::uintptr_t>(icons->size()));
    if (index >= icons->size())
        return nullptr;
    // The icon shares the cached image, and keeps the file's list of images alive with it.
    return platform::CreateIconSharingImage(std::shared_ptr<const platform::Image>(icons, &(*icons)[index]));
}
