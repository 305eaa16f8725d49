#pragma once
// The monitors of the desktop, in device pixels, and word when they change.

#include <vector>

#include "platform/base/types.h"

namespace platform::host {

struct Monitor {
    RECT rect;     // where the monitor shows the desktop
    RECT workArea; // the part of it that panels and docks leave free
};

// Every monitor, the primary one first; one 640 x 480 monitor when the host has none.
std::vector<Monitor> Monitors();

// Where the host reports that a monitor was added or removed, or that a monitor's geometry or
// work area changed.
class ScreenObserver {
public:
    virtual void screenLayoutChanged() = 0;

protected:
    ~ScreenObserver() = default;
};

// The platform registers itself once; the host reports every change from then on.
void SetScreenObserver(ScreenObserver* observer);

} // namespace platform::host
