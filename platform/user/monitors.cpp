/*
 * Answers questions about monitors from a layout that is asked for anew on each call, through a
 * seam that tests can replace. A monitor handle is a position in that list plus one, so it holds
 * no pointer and the primary monitor is handle 1. The rectangles last reported to the windows are
 * remembered: WatchScreenLayout records them first, and ScreenLayoutChanged compares them with the
 * current ones to decide whether to post WM_DISPLAYCHANGE.
 */
#include "platform/user/monitors.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/values/messages.h"
#include "platform/base/values/system.h"
#include "platform/user/desktop_icon_row.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/rect.h"
#include "platform/user/window_record.h"

namespace platform {
namespace {

std::vector<host::Monitor> realLayout()
{
    const SIZE forced = ScreenSizeForTesting();
    if (forced.cx > 0 && forced.cy > 0) {
        const RECT whole{0, 0, forced.cx, forced.cy};
        return {host::Monitor{whole, whole}};
    }
    return host::Monitors();
}

std::vector<host::Monitor> layout()
{
    // Callers use front() without a check, so an empty layout is replaced by one 640 x 480
    // monitor.
    auto monitors = screenLayoutSeam()();
    if (monitors.empty())
        monitors.push_back(host::Monitor{RECT{0, 0, 640, 480}, RECT{0, 0, 640, 480}});
    return monitors;
}

// The squared distance between two rectangles; 0 when they touch or overlap.
std::int64_t distance(const RECT& a, const RECT& b)
{
    // The gap on each axis, 0 where the spans meet. Gaps of 3 and 4 give 25; the square is enough
    // for comparing and needs no root.
    const std::int64_t dx = std::max({0, b.left - a.right, a.left - b.right});
    const std::int64_t dy = std::max({0, b.top - a.bottom, a.top - b.bottom});
    return dx * dx + dy * dy;
}

HMONITOR handleOf(std::size_t index) { return reinterpret_cast<HMONITOR>(index + 1); }

// The monitor rectangles as last reported to the windows.
std::vector<RECT>& knownMonitors()
{
    static std::vector<RECT> known;
    return known;
}

std::vector<RECT> monitorRects()
{
    std::vector<RECT> rects;
    for (const auto& monitor : layout())
        rects.push_back(monitor.rect);
    return rects;
}

class ScreenWatch : public host::ScreenObserver {
public:
    void screenLayoutChanged() override { ScreenLayoutChanged(); }
};

} // namespace

Seam<std::vector<host::Monitor>()>& screenLayoutSeam()
{
    static Seam<std::vector<host::Monitor>()> seam(&realLayout);
    return seam;
}

RECT VirtualDesktopRect()
{
    const auto monitors = layout();
    // A monitor left of or above the primary one gives a negative origin: 0 to 1920 joined with
    // -1280 to 0 spans -1280 to 1920, a width of 3200.
    RECT bounds = monitors.front().rect;
    for (const auto& monitor : monitors)
        UnionRect(&bounds, &bounds, &monitor.rect);
    return bounds;
}

RECT PrimaryWorkArea() { return layout().front().workArea; }

void ScreenLayoutChanged()
{
    RelayDesktopIcons();
    auto rects = monitorRects();
    auto& known = knownMonitors();
    // The order counts too, so a different primary monitor is a change even when the set of
    // rectangles is the same. A change of work area alone ends here, after the icons were laid
    // out.
    const bool same = rects.size() == known.size()
        && std::equal(rects.begin(), rects.end(), known.begin(),
            [](const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; });
    if (same)
        return;
    known = std::move(rects);
    const RECT desktop = VirtualDesktopRect();
    const LPARAM size = MAKELPARAM(static_cast<WORD>(Width(desktop)), static_cast<WORD>(Height(desktop)));
    for (HWND window : TopLevelWindows())
        PostMessage(window, WM_DISPLAYCHANGE, 24, size);
}

void WatchScreenLayout()
{
    static bool watching = false;
    if (watching)
        return;
    watching = true;
    // The starting layout is recorded before the host can report, so that a first report without a
    // real change posts nothing.
    knownMonitors() = monitorRects();
    static ScreenWatch watch;
    host::SetScreenObserver(&watch);
}

} // namespace platform

HMONITOR MonitorFromRect(const RECT* rect, DWORD flags)
{
    const auto monitors = platform::layout();
    std::size_t best = 0;
    long long bestArea = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        RECT overlap;
        if (IntersectRect(&overlap, rect, &monitors[i].rect)) {
            const long long area = static_cast<long long>(platform::Width(overlap)) * platform::Height(overlap);
            // The strict comparison gives a tie to the earlier monitor. A rectangle from x 1800 to
            // 2200, 100 high, covers 12000 of a monitor ending at 1920 and 28000 of its right
            // neighbour, which wins.
            if (area > bestArea) {
                best = i;
                bestArea = area;
            }
        }
    }
    if (bestArea > 0)
        return platform::handleOf(best);
    if (flags == MONITOR_DEFAULTTONULL)
        return nullptr;
    if (flags == MONITOR_DEFAULTTOPRIMARY)
        return platform::handleOf(0);
    // Nothing overlaps, so best is still 0 and the search starts from the next monitor.
    for (std::size_t i = 1; i < monitors.size(); ++i)
        if (platform::distance(*rect, monitors[i].rect) < platform::distance(*rect, monitors[best].rect))
            best = i;
    return platform::handleOf(best);
}

BOOL GetMonitorInfo(HMONITOR monitor, MONITORINFO* info)
{
    const auto monitors = platform::layout();
    const auto index = reinterpret_cast<std::uintptr_t>(monitor);
    // A handle kept from before a monitor was removed can lie past the end of the list.
    if (!info || index == 0 || index > monitors.size())
        return FALSE;
    info->rcMonitor = monitors[index - 1].rect;
    info->rcWork = monitors[index - 1].workArea;
    info->dwFlags = index == 1 ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

BOOL SystemParametersInfo(UINT action, UINT, void* parameter, UINT)
{
    if (action != SPI_GETWORKAREA || !parameter)
        return FALSE;
    *static_cast<RECT*>(parameter) = platform::PrimaryWorkArea();
    return TRUE;
}
