#pragma once
// The room that the desktop's dock windows (panels, bars) reserve along the screen's edges, read
// from their struts: what the work areas of the monitors are, also under a window manager that
// publishes no work area of its own.

#include <functional>
#include <optional>
#include <vector>

#include "platform/base/types.h"

namespace platform::host {

// A strip that a dock reserves along an edge of the X screen, in its pixels.
enum class StrutEdge { Left, Right, Top, Bottom };
struct StrutStrip {
    StrutEdge edge;
    RECT rect;
    bool operator==(const StrutStrip&) const = default;
};

// Each monitor less the strips that lie on it, each taken off the edge it stands along.
std::vector<RECT> WorkAreasLessStrips(const std::vector<RECT>& monitors, const std::vector<StrutStrip>& strips);

// Each monitor's rectangle (X screen pixels) less the struts of the dock windows on it, in the
// monitors' order; nothing when no dock window reserves any room, or when the program does not
// run on X.
std::optional<std::vector<RECT>> WorkAreasFromStruts(const std::vector<RECT>& monitors);

// Makes the next WorkAreasFromStruts read the struts anew (the screens changed).
void ForgetDockStruts();

// Calls changed whenever the windows the desktop manages or its work area change, after which
// WorkAreasFromStruts reads the struts anew (it keeps them until then).
void WatchDockStruts(std::function<void()> changed);

} // namespace platform::host
