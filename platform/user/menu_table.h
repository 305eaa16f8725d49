#pragma once
// The platform's menus: each HMENU names one list of items in a table. A destroyed menu's
// handle is never handed out again.

#include <vector>

#include "platform/base/types.h"
#include "platform/user/menu_item.h"

namespace platform {

struct Menu {
    std::vector<MenuItem> items;
};

HMENU AddMenu(Menu menu);
// The live menu behind a handle, or null.
Menu* FindMenu(HMENU menu);
// False when the handle names no live menu.
bool DropMenu(HMENU menu);

} // namespace platform
