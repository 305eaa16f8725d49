#include "platform/user/menu_table.h"

#include <cstdint>
#include <map>
#include <memory>

namespace platform {
namespace {

struct MenuTable {
    std::map<std::uintptr_t, std::unique_ptr<Menu>> menus;
    std::uintptr_t nextHandle = 0x7000;
};

MenuTable& table()
{
    static MenuTable instance;
    return instance;
}

} // namespace

HMENU AddMenu(Menu menu)
{
    auto& t = table();
    const auto handle = t.nextHandle++;
    t.menus.emplace(handle, std::make_unique<Menu>(std::move(menu)));
    return reinterpret_cast<HMENU>(handle);
}

Menu* FindMenu(HMENU menu)
{
    auto& menus = table().menus;
    const auto found = menus.find(reinterpret_cast<std::uintptr_t>(menu));
    return found == menus.end() ? nullptr : found->second.get();
}

bool DropMenu(HMENU menu) { return table().menus.erase(reinterpret_cast<std::uintptr_t>(menu)) != 0; }

} // namespace platform
