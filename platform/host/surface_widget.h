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
    // Set while the platform itself moves the widget, so that only desktop moves are reported.
    bool movingItself = false;
    std::optional<WindowHints> hints; // none until the platform first gives the window hints
    QPointer<QWidget> owner;          // the widget this one is transient for
    // Whether the window bypasses the window manager because it is a desktop object.
    bool bypassesManager = false;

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
