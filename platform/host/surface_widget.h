#pragma once
// The toolkit widget behind a window surface.

#include <optional>

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "platform/base/types.h"
#include "platform/host/window_role.h"

namespace platform::host {

class SurfaceWidget : public QWidget {
public:
    SurfaceWidget(HWND window, QWidget* parent);

    HWND window() const { return window_; }
    QImage& pixels() { return pixels_; }
    // Makes the pixel store the given size, keeping what it already shows.
    void resizePixels(const QSize& size);
    const QImage& pixels() const { return pixels_; }

    POINT clientOrigin = {};
    // Where the platform placed the surface, in device pixels (top-level: on the screen).
    RECT deviceRect = {};
    // Asks the X server to put a top-level surface exactly at its device position and size,
    // which the toolkit's logical geometry cannot always name at a fractional scale factor.
    void placeNatively();
    // The top-level surface's position on the X server, in device pixels.
    POINT nativePosition() const;
    // A rectangle of the pixel store (device pixels) in the widget's logical pixels, grown to
    // whole pixels.
    QRect toLogical(const QRect& device) const;
    // Set while the platform itself moves the widget, so that only desktop moves are reported.
    bool movingItself = false;
    std::optional<WindowHints> hints; // none until the platform first gives the window hints
    QPointer<QWidget> owner;          // the widget this one is transient for
    // Whether the window bypasses the window manager because it is a desktop object.
    bool bypassesManager = false;
    // Whether the native window has been mapped since the toolkit made it.
    bool mappedSinceMade = false;
    // Whether the hints stand as properties for the window's next mapping: a manager may drop
    // them when it withdraws the window.
    bool hintsStand = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A window that accepts files takes a drag that carries at least one local file, as a
    // copy, and reports the drop as input; any other drag is refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    HWND window_;
    QImage pixels_;
    bool dragCarriesFiles_ = false; // read once when a drag enters, not at every move
};

// The surface widget that a host widget belongs to (itself or its nearest ancestor), or null.
SurfaceWidget* SurfaceOf(QObject* object);

} // namespace platform::host
