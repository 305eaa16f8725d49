/*
 * Keeps every menu in one function-local table, built on first use, through which menus are added,
 * found and dropped.
 */
#include "platform/user/menu_table.h"

#include <utility>

#include "platform/base/handle_table.h"

namespace platform {
namespace {

HandleTable<HMENU, Menu>& table()
{
    static HandleTable<HMENU, Menu> instance(0x7000);
    return instance;
}

} // namespace

HMENU AddMenu(Menu menu) { return table().add(std::move(menu)); }

Menu* FindMenu(HMENU menu) { return table().find(menu); }

bool DropMenu(HMENU menu) { return table().remove(menu); }

} // namespace platform
