#include "launcher/buttons/button_placement.h"

#include <algorithm>

#include "platform/base/values/system.h"
#include "platform/user/monitors.h"

namespace {

// A start coordinate of a span of this length moved by whole lengths of the range [low, high)
// until the span ends in the range (a span longer than the range keeps its start in it).
int FoldInto(int start, int length, int low, int high)
{
    const int room = high - low;
    if (room <= 0)
        return low;
    if (start + length > high)
        start -= (start + length - high + room - 1) / room * room;
    else if (start < low)
        start += (low - start + room - 1) / room * room;
    return std::clamp(start, low, std::max(low, high - length));
}

int ClampInto(int start, int length, int low, int high) { return std::clamp(start, low, std::max(low, high - length)); }

} // namespace

POINT ShownButtonPlace(const RECT& saved)
{
    const POINT place{saved.left, saved.top};
    const bool onMonitor = MonitorFromRect(&saved, MONITOR_DEFAULTTONULL) != nullptr;
    MONITORINFO monitor;
    if (!GetMonitorInfo(MonitorFromRect(&saved, MONITOR_DEFAULTTONEAREST), &monitor))
        return place;
    const RECT& work = monitor.rcWork;
    const int width = saved.right - saved.left;
    const int height = saved.bottom - saved.top;
    if (onMonitor)
        return POINT{ClampInto(saved.left, width, work.left, work.right),
            ClampInto(saved.top, height, work.top, work.bottom)};
    return POINT{FoldInto(saved.left, width, work.left, work.right),
        FoldInto(saved.top, height, work.top, work.bottom)};
}
