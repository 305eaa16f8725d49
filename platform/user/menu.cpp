// Reading and changing menu items.
#include "platform/user/menu.h"

#include <algorithm>
#include <optional>

#include "platform/base/text.h"
#include "platform/base/values/window_commands.h"
#include "platform/user/menu_table.h"

namespace platform {
namespace {

// The bits EnableMenuItem may change; makeItem takes over only these from the caller's flags.
constexpr UINT StateFlags = MF_GRAYED | MF_DISABLED;
constexpr UINT NoItem = 0xFFFFFFFF;

// The index of the item named by command or position, or nothing.
std::optional<std::size_t> findItem(const Menu& menu, UINT item, UINT flags)
{
    // Without MF_BYPOSITION the item is taken as a command. A position can name a separator, a
    // command cannot.
    if (flags & MF_BYPOSITION)
        return item < menu.items.size() ? std::optional<std::size_t>(item) : std::nullopt;
    // Separators carry id 0, so they are skipped here; otherwise looking up command 0 would find
    // one. With duplicate commands the first item wins.
    const auto found = std::find_if(menu.items.begin(), menu.items.end(),
        [item](const MenuItem& candidate) { return !candidate.isSeparator() && candidate.id == item; });
    if (found == menu.items.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - menu.items.begin());
}

std::optional<MenuItem> makeItem(UINT flags, UINT id, LPCSTR text)
{
    if (flags & MF_SEPARATOR)
        return MenuItem{0, MF_SEPARATOR, {}};
    // A text item needs a text. The empty result makes InsertMenu and AppendMenu return FALSE
    // before they touch the menu.
    if (!text)
        return std::nullopt;
    return MenuItem{id, MF_STRING | (flags & StateFlags), text};
}

} // namespace
} // namespace platform

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR text)
{
    using namespace platform;
    auto* target = FindMenu(menu);
    auto item = makeItem(flags, id, text);
    if (!target || !item)
        return FALSE;
    std::size_t index = target->items.size();
    if (flags & MF_BYPOSITION) {
        // A position past the end is clamped: position 9 in a menu of 4 items gives index 4, which
        // appends.
        index = std::min<std::size_t>(position, target->items.size());
    } else {
        // Here position holds a command, and an unknown one fails instead of appending.
        const auto found = findItem(*target, position, flags);
        if (!found)
            return FALSE;
        index = *found;
    }
    target->items.insert(target->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(*item));
    return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR text)
{
    using namespace platform;
    auto* target = FindMenu(menu);
    auto item = makeItem(flags, id, text);
    if (!target || !item)
        return FALSE;
    target->items.push_back(std::move(*item));
    return TRUE;
}

// The item keeps its other flags, such as MF_SEPARATOR; only the two state bits are replaced.
// MF_ENABLED is 0, so passing it clears both.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags)
{
    using namespace platform;
    auto* target = FindMenu(menu);
    const auto index = target ? findItem(*target, item, flags) : std::nullopt;
    if (!index)
        return -1;
    UINT& state = target->items[*index].flags;
    // Taken before the write, since state refers to the stored flags. An enabled item gives 0,
    // which differs from the -1 for no item.
    const UINT previous = state & StateFlags;
    state = (state & ~StateFlags) | (flags & StateFlags);
    return static_cast<BOOL>(previous);
}

int GetMenuItemCount(HMENU menu)
{
    const auto* target = platform::FindMenu(menu);
    return target ? static_cast<int>(target->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    const auto* target = platform::FindMenu(menu);
    // The negative test comes first, because the cast would turn -1 into a huge index.
    if (!target || position < 0 || static_cast<std::size_t>(position) >= target->items.size())
        return platform::NoItem;
    return target->items[static_cast<std::size_t>(position)].id;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags)
{
    using namespace platform;
    const auto* target = FindMenu(menu);
    const auto index = target ? findItem(*target, item, flags) : std::nullopt;
    // A null buffer gives 0 as well, so the result alone does not tell it from a missing item.
    if (!index || !buffer)
        return 0;
    return CopyToBuffer(target->items[*index].text, buffer, size);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    using namespace platform;
    const auto* target = FindMenu(menu);
    const auto index = target ? findItem(*target, item, flags) : std::nullopt;
    if (!index)
        return NoItem;
    return target->items[*index].flags;
}

BOOL DestroyMenu(HMENU menu) { return platform::DropMenu(menu) ? TRUE : FALSE; }
