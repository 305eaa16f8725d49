#include "platform/user/system_menu_tracking.h"

#include <algorithm>
#include <chrono>

#include "platform/base/values/messages.h"
#include "platform/base/values/system.h"
#include "platform/base/values/window_commands.h"
#include "platform/host/application.h"
#include "platform/user/menu.h"
#include "platform/user/menu_popup.h"
#include "platform/user/menu_table.h"
#include "platform/user/menu_tracking.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/non_client.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

bool tracking = false;

class TrackingFlag {
public:
    TrackingFlag() { tracking = true; }
    ~TrackingFlag() { tracking = false; }
    TrackingFlag(const TrackingFlag&) = delete;
    TrackingFlag& operator=(const TrackingFlag&) = delete;
};

// Below the system-menu box (the client area's top-left corner), or above a desktop icon;
// always on the screen.
POINT placement(HWND window, SIZE size)
{
    POINT at{0, 0};
    if (IsIconic(window)) {
        RECT icon;
        GetWindowRect(window, &icon);
        at = POINT{icon.left, icon.top - size.cy};
    } else {
        ClientToScreen(window, &at);
    }
    at.x = std::clamp(at.x, 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - size.cx));
    at.y = std::clamp(at.y, 0, std::max(0, GetSystemMetrics(SM_CYSCREEN) - size.cy));
    return at;
}

// A press that closed the menu soon after it opened, on what opened it, completes a
// double-click: on a desktop icon it restores the window, on the system-menu box it closes it.
void completeDoubleClick(HWND window, POINT press)
{
    const auto* record = FindWindowRecord(window);
    if (!record)
        return;
    if (record->minimized) {
        RECT icon;
        GetWindowRect(window, &icon);
        if (PtInRect(&icon, press))
            PostMessage(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    } else if (HitTest(*record, press) == NonClientArea::SystemMenuBox) {
        PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

} // namespace

void TrackSystemMenu(HWND window)
{
    const auto* menu = FindMenu(GetSystemMenu(window, FALSE));
    if (!menu || menu->items.empty() || tracking)
        return;
    const TrackingFlag flag;
    MenuPopup popup(window, menu->items);
    popup.show(placement(window, popup.size()));
    const auto opened = std::chrono::steady_clock::now();
    const MenuTrackingResult result = TrackMenuPopup(popup);
    if (result.command) {
        PostMessage(window, WM_SYSCOMMAND, *result.command, 0);
    } else if (result.dismissingPress) {
        const auto elapsed = std::chrono::steady_clock::now() - opened;
        if (elapsed <= std::chrono::milliseconds(host::DoubleClickInterval()))
            completeDoubleClick(window, *result.dismissingPress);
    }
}

} // namespace platform
