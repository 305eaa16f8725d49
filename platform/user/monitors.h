#pragma once
// The desktop's monitors: which one a rectangle lies on, each one's rectangle and work area,
// and the primary monitor's work area. Top-level windows are posted WM_DISPLAYCHANGE when the
// monitors change; desktop icons follow the work area.

#include <vector>

#include "platform/base/seam.h"
#include "platform/base/types.h"
#include "platform/base/values/system.h"
#include "platform/host/screen.h"

HMONITOR MonitorFromRect(const RECT* rect, DWORD flags);
BOOL GetMonitorInfo(HMONITOR monitor, MONITORINFO* info);
// SPI_GETWORKAREA: the primary monitor's work area into the RECT that parameter points to.
BOOL SystemParametersInfo(UINT action, UINT uiParam, void* parameter, UINT winIni);

namespace platform {

// The monitors, the primary one first: the host's, or one monitor of the size that
// SetScreenSizeForTesting fixed. Tests replace it to lay out monitors of their own.
Seam<std::vector<host::Monitor>()>& screenLayoutSeam();

// The bounding rectangle of every monitor: the desktop window's rectangle.
RECT VirtualDesktopRect();

// The primary monitor's work area.
RECT PrimaryWorkArea();

// Lays the desktop icons out again in the work area and, when a monitor was added, removed or
// moved, posts WM_DISPLAYCHANGE to every top-level window. The host calls it on every change;
// tests call it after replacing the layout.
void ScreenLayoutChanged();

// Registers for the host's reports of screen changes (once; later calls do nothing).
void WatchScreenLayout();

} // namespace platform
