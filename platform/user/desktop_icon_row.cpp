#include "platform/user/desktop_icon_row.h"

#include <optional>
#include <set>

#include "platform/host/scale.h"
#include "platform/user/monitors.h"
#include "platform/user/non_client.h"
#include "platform/user/rect.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

// Lengths at scale 1, in device pixels at the toolkit's scale.
int iconArea() { return host::ScaledLength(36); }      // the icon and a 2-pixel margin round it
int iconSpacing() { return host::ScaledLength(112); }  // from one desktop icon to the next: room for a title
int firstIconLeft() { return host::ScaledLength(40); } // a title up to three icons wide stays on the screen
int titleRoom() { return host::ScaledLength(24); }     // below the icon, for its title

// The work area the row was last laid in.
std::optional<RECT>& rowArea()
{
    static std::optional<RECT> area;
    return area;
}

RECT slotRect(const RECT& work, int slot)
{
    const int left = work.left + firstIconLeft() + slot * iconSpacing();
    const int top = work.bottom - iconArea() - titleRoom();
    return RECT{left, top, left + iconArea(), top + iconArea()};
}

int slotOf(const RECT& work, const RECT& icon) { return (icon.left - work.left - firstIconLeft()) / iconSpacing(); }

} // namespace

RECT FreeDesktopIconSlot(HWND window)
{
    RelayDesktopIcons();
    const RECT work = *rowArea();
    std::set<int> taken;
    for (HWND other : TopLevelWindows()) {
        const auto* record = FindWindowRecord(other);
        if (other != window && record->minimized && record->visible)
            taken.insert(slotOf(work, record->rect));
    }
    int slot = 0;
    while (taken.count(slot))
        ++slot;
    return slotRect(work, slot);
}

void RelayDesktopIcons()
{
    const RECT work = PrimaryWorkArea();
    if (!rowArea() || EqualRect(&*rowArea(), &work)) {
        rowArea() = work;
        return;
    }
    const RECT previous = *rowArea();
    rowArea() = work;
    for (HWND window : TopLevelWindows()) {
        auto* record = FindWindowRecord(window);
        if (!record->minimized)
            continue;
        record->rect = slotRect(work, slotOf(previous, record->rect));
        SyncSurface(*record);
    }
}

} // namespace platform
