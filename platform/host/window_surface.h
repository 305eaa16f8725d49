#pragma once
// The host side of one window: a toolkit widget with a pixel store that keeps what the program
// drew across host exposes. Top-level windows are frameless host windows (the platform draws
// their frames); child windows are widgets inside their parent's surface.

#include <memory>
#include <string>

#include "platform/base/image.h"
#include "platform/base/types.h"
#include "platform/host/window_role.h"

class QWidget;

namespace platform::host {

class SurfaceWidget;
class Canvas;

enum class FrameKind { None, Border, DialogFrame };

// What the platform draws outside a window's client area.
struct NonClientLook {
    RECT insets; // frame and caption widths: left, top, right, bottom
    FrameKind frame = FrameKind::None;
    bool caption = false;
    bool systemMenuBox = false;
    bool active = false;
    std::string title;
    int lineWidth = 1; // of the frame's lines, in device pixels
};

class WindowSurface {
public:
    // A null parent makes a top-level surface.
    WindowSurface(HWND window, WindowSurface* parent);
    ~WindowSurface();
    WindowSurface(const WindowSurface&) = delete;
    WindowSurface& operator=(const WindowSurface&) = delete;

    // In device pixels. Top-level: screen coordinates, set exactly on the X server; child:
    // coordinates in the parent's surface.
    void setGeometry(const RECT& rect);
    void setShown(bool shown);
    // The title the desktop shows for a top-level surface (task lists, window switchers).
    void setTitle(const std::string& title);
    // How the desktop treats a top-level surface, and the surface it is kept with (above it,
    // transient for it), if any; best set before the surface is first shown.
    void setHints(const WindowHints& hints, const WindowSurface* owner);
    void raise();
    void activate();
    void grabMouse();
    void releaseMouse();
    void startSystemMove();
    void startSystemResize();
    // The busy cursors over the surface: none (its own), the wait cursor, or the arrow with the
    // busy sign of a program starting.
    enum class BusyCursor { None, Wait, Starting };
    void setBusyCursor(BusyCursor cursor);
    // Whether drags of files dropped on the surface are taken (and reported as FileDrop input).
    void setAcceptsFiles(bool accepts);

    // Where the client area starts inside the surface.
    void setClientOrigin(POINT origin);
    POINT clientOrigin() const;

    // A canvas on the client area, clipped to clip (client coordinates).
    Canvas clientCanvas(const RECT& clip);
    void paintNonClient(const NonClientLook& look);

    // A minimised top-level window is shown as a desktop icon: its client area (the icon) with
    // the title below. iconRect is the icon's screen rectangle.
    void showAsDesktopIcon(const RECT& iconRect, const std::string& title, bool active);
    // Back to the window's own rectangle after being a desktop icon.
    void showAsWindow();

    // Whether the desktop shows this surface at all.
    bool isShownOnHost() const;

    // The pixels as last drawn (tests and screenshots).
    Image snapshot() const;

    HWND window() const;
    QWidget* widget() const;

private:
    std::unique_ptr<SurfaceWidget> widget_;
};

// Sends a host event kept with a queued input message back to the widget it was meant for:
// how a control built on a host widget receives the input the message loop dispatched to it.
void ReplayHostEvent(const std::shared_ptr<void>& hostEvent);

} // namespace platform::host
