#pragma once
// What drawing needs to know of a window, answered by the window manager: gdi sits below the
// windows and never looks into their records.

#include <optional>

#include "platform/base/types.h"

namespace platform::host {
class WindowSurface;
}

namespace platform {

struct DrawingTarget {
    host::WindowSurface* surface = nullptr; // null while the window has none
    RECT client;                            // the whole client area, client coordinates
    bool privateContext = false;            // its class keeps one context (CS_OWNDC)
};

class DrawingTargets {
public:
    // The screen for a null window; nothing for a handle that names no window.
    virtual std::optional<DrawingTarget> findDrawingTarget(HWND window) const = 0;

protected:
    ~DrawingTargets() = default;
};

// The window manager registers itself once, while the program's statics are made.
void SetDrawingTargets(const DrawingTargets* targets);

std::optional<DrawingTarget> FindDrawingTarget(HWND window);

} // namespace platform
