/*
 * Moves a rectangle that touches no monitor to the nearest work area by clamping its top-left
 * corner, and returns the given corner unchanged in other cases.
 */
#include "launcher/buttons/button_placement.h"

#include <algorithm>

#include "platform/base/values/system.h"
#include "platform/user/monitors.h"

POINT VisibleButtonPlace(const RECT& rect)
{
    const POINT place{rect.left, rect.top};
    if (MonitorFromRect(&rect, MONITOR_DEFAULTTONULL))
        return place;
    MONITORINFO monitor;
    if (!GetMonitorInfo(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor))
        return place;
    const RECT& work = monitor.rcWork;
    // With a work area from 0 to 1920, a 40 wide button at 2500 moves to 1880.
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // A button larger than the work area keeps its top-left corner inside it.
    return POINT{std::clamp(rect.left, work.left, std::max(work.left, work.right - width)),
        std::clamp(rect.top, work.top, std::max(work.top, work.bottom - height))};
}
