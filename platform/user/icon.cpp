#include "platform/user/icon.h"

#include <cstdint>
#include <unordered_map>

namespace platform {
namespace {

struct IconTable {
    std::unordered_map<std::uintptr_t, Image> icons;
    std::uintptr_t nextHandle = 0x1000;
};

IconTable& table()
{
    static IconTable instance;
    return instance;
}

} // namespace

HICON CreateIconFromImage(Image image)
{
    if (image.empty())
        return nullptr;
    auto& t = table();
    const std::uintptr_t handle = t.nextHandle++;
    t.icons.emplace(handle, std::move(image));
    return reinterpret_cast<HICON>(handle);
}

const Image* IconImage(HICON icon)
{
    auto& icons = table().icons;
    const auto found = icons.find(reinterpret_cast<std::uintptr_t>(icon));
    return found == icons.end() ? nullptr : &found->second;
}

std::size_t LiveIconCount() { return table().icons.size(); }

} // namespace platform

BOOL DestroyIcon(HICON icon)
{
    return platform::table().icons.erase(reinterpret_cast<std::uintptr_t>(icon)) ? TRUE : FALSE;
}
