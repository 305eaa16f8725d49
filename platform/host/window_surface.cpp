/*
 * Keeps a window's contents in device pixels while the toolkit counts in logical ones, and holds
 * the two together. WindowSurface owns a SurfaceWidget: drawing goes into the widget's pixel
 * store, update() schedules a paint event, and paintEvent copies the store to the screen. A
 * geometry change goes to the toolkit in rounded logical pixels, then resizes the store, and then
 * placeNatively sends device pixels to the X server. A hidden window gets its hints before it is
 * mapped; hintsStand and mappedSinceMade carry that state between setShown and setHints.
 */
#include "platform/host/window_surface.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>
#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>

#include "platform/host/application.h"
#include "platform/host/canvas.h"
#include "platform/host/device_pixels.h"
#include "platform/host/dropped_files.h"
#include "platform/host/host_text.h"
#include "platform/host/input_filter.h"
#include "platform/host/input_sink.h"
#include "platform/host/look.h"
#include "platform/host/non_client_painter.h"
#include "platform/host/surface_widget.h"
#include "platform/host/x_connection.h"

namespace platform::host {

SurfaceWidget::SurfaceWidget(HWND window, QWidget* parent) : QWidget(parent), window_(window)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // paintEvent covers the whole exposed area from the store, so the toolkit need not erase it
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void SurfaceWidget::paintEvent(QPaintEvent* event)
{
    // The pixel store holds device pixels: shown one to one on the screen's pixels.
    QPainter painter(this);
    const QRectF area(event->rect());
    // The source rectangle counts the image's own pixels whatever its device pixel ratio, so the
    // logical area has to be converted for it.
    painter.drawImage(area, pixels_, ToDeviceInWindow(area));
}

namespace {

bool scaled() { return DeviceScale() != 1.0; }

// Dropped files are copied, as far as the drag source is concerned: nothing is taken from it.
void acceptAsCopy(QDropEvent& event)
{
    // The action is set before accepting, so a source that proposes a move but also allows a copy
    // is told copy. A source that offers no copy has its own proposal accepted.
    if (event.possibleActions() & Qt::CopyAction) {
        event.setDropAction(Qt::CopyAction);
        event.accept();
    } else {
        event.acceptProposedAction();
    }
}

void applyHints(SurfaceWidget& widget, const WindowHints& hints)
{
    // Visibility is read before the hints are applied. Hints applied while hidden still stand at
    // the next show, which lets setShown skip applying them again.
    const bool hidden = !widget.isVisible();
    ApplyWindowHints(widget, hints, widget.mappedSinceMade);
    if (hidden)
        widget.hintsStand = true;
}

} // namespace

void SurfaceWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Worked out once as the drag enters and kept for the many move events that follow; the enter
    // event then gets the same answer as a move.
    dragCarriesFiles_ = !LocalFilesOf(*event->mimeData()).empty();
    dragMoveEvent(event);
}

void SurfaceWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (dragCarriesFiles_)
        acceptAsCopy(*event);
    else
        event->ignore();
}

void SurfaceWidget::dropEvent(QDropEvent* event)
{
    std::vector<std::string> files = LocalFilesOf(*event->mimeData());
    if (files.empty()) {
        event->ignore();
        return;
    }
    acceptAsCopy(*event);
    // The program takes the drop from its queue: the drag source has its answer at once.
    ReportInput(InputEvent{.kind = InputKind::FileDrop,
        .window = window_,
        .screen = ToDevice(mapToGlobal(event->position())),
        .files = std::move(files),
        .time = static_cast<DWORD>(CurrentDropTime())});
}

void SurfaceWidget::resizePixels(const QSize& wanted)
{
    // The store has at least one pixel each way, so painters have a valid image to draw on.
    const QSize size = wanted.expandedTo(QSize(1, 1));
    if (pixels_.size() == size)
        return;
    QImage resized(size, QImage::Format_RGB32);
    // The ratio has to match the old store's, or the copy below would be scaled instead of landing
    // pixel on pixel at the top left.
    resized.setDevicePixelRatio(DeviceScale());
    // A new QImage is uninitialised. Shrinking from 200 to 150 wide drops the last 50 columns, and
    // growing back shows them white.
    resized.fill(Qt::white);
    QPainter painter(&resized);
    painter.drawImage(0, 0, pixels_);
    pixels_ = std::move(resized);
}

void SurfaceWidget::placeNatively()
{
    // At scale 1 logical and device pixels agree, so the toolkit's own request is already exact.
    // The created check comes before winId(), which would otherwise make a native window.
    xcb_connection_t* connection = X11Connection();
    if (!connection || !isWindow() || !testAttribute(Qt::WA_WState_Created) || !scaled())
        return;
    // The values must follow the order of the mask bits: x, y, width, height. The size comes from
    // the store, which is at least 1 x 1, as X rejects a zero size; a negative position keeps its
    // bits through the cast.
    const std::uint32_t geometry[]
        = {static_cast<std::uint32_t>(deviceRect.left), static_cast<std::uint32_t>(deviceRect.top),
            static_cast<std::uint32_t>(pixels_.width()), static_cast<std::uint32_t>(pixels_.height())};
    const auto window = static_cast<xcb_window_t>(winId());
    // The toolkit asks for sizes in steps of whole logical pixels at a fractional scale, which a
    // manager applies to every size: the platform's sizes are whole device pixels.
    xcb_size_hints_t hints{};
    xcb_icccm_size_hints_set_position(&hints, 1, deviceRect.left, deviceRect.top);
    xcb_icccm_size_hints_set_size(&hints, 1, pixels_.width(), pixels_.height());
    // With static gravity the position means the window itself, not a frame that a manager might
    // put around it.
    xcb_icccm_size_hints_set_win_gravity(&hints, XCB_GRAVITY_STATIC);
    // This replaces the whole property, including the toolkit's size steps, and goes out before
    // the configure request that a manager judges by it.
    xcb_icccm_set_wm_normal_hints(connection, window, &hints);
    xcb_configure_window(connection, window,
        XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, geometry);
    // xcb buffers requests; without a flush the move could wait until something else is sent.
    xcb_flush(connection);
}

POINT SurfaceWidget::nativePosition() const
{
    xcb_connection_t* connection = X11Connection();
    if (connection && testAttribute(Qt::WA_WState_Created)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        // Asks the server where the window's own corner lies on the root, which waits for a round
        // trip. The reply is allocated with malloc, hence std::free; a null reply falls through to
        // the toolkit's logical position.
        const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
            xcb_translate_coordinates_reply(connection,
                xcb_translate_coordinates(connection, static_cast<xcb_window_t>(winId()), root, 0, 0), nullptr),
            &std::free);
        if (reply)
            return POINT{reply->dst_x, reply->dst_y};
    }
    return ToDevice(QPointF(pos()));
}

// Rounds outwards so that no device pixel of the rectangle is lost. At scale 1.5, left 1 and width
// 10 run from floor(0.67) = 0 to ceil(7.33) = 8, giving a logical width of 8.
QRect SurfaceWidget::toLogical(const QRect& device) const
{
    const double scale = pixels_.devicePixelRatio();
    const int left = static_cast<int>(std::floor(device.left() / scale));
    const int top = static_cast<int>(std::floor(device.top() / scale));
    const int right = static_cast<int>(std::ceil((device.left() + device.width()) / scale));
    const int bottom = static_cast<int>(std::ceil((device.top() + device.height()) / scale));
    return QRect(left, top, right - left, bottom - top);
}

SurfaceWidget* SurfaceOf(QObject* object)
{
    // The search starts at the object itself, so a surface finds itself; a null object gives null.
    for (; object; object = object->parent())
        if (auto* surface = dynamic_cast<SurfaceWidget*>(object))
            return surface;
    return nullptr;
}

WindowSurface::WindowSurface(HWND window, WindowSurface* parent)
{
    // The application object has to exist before the first widget is made.
    EnsureApplication();
    widget_ = std::make_unique<SurfaceWidget>(window, parent ? parent->widget_.get() : nullptr);
    if (!parent)
        widget_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    widget_->resize(1, 1);
    widget_->resizePixels(QSize(1, 1));
}

// Defined here, where SurfaceWidget is complete, as unique_ptr needs to delete it. A child widget
// also belongs to its toolkit parent, so a child surface has to go before its parent's.
WindowSurface::~WindowSurface() = default;

void WindowSurface::setGeometry(const RECT& rect)
{
    const int width = std::max(1, static_cast<int>(rect.right - rect.left));
    const int height = std::max(1, static_cast<int>(rect.bottom - rect.top));
    // Compared before deviceRect is overwritten. A move by one device pixel can leave the rounded
    // logical geometry as it was, so it is tracked apart from changed.
    const bool moved = rect.left != widget_->deviceRect.left || rect.top != widget_->deviceRect.top;
    widget_->deviceRect = rect;
    QRect geometry;
    if (widget_->isWindow()) {
        const double scale = DeviceScale();
        // Logical sizes are rounded to the nearest: at scale 1.5 a width of 101 becomes 67, while
        // the store keeps all 101 pixels.
        geometry = QRect(ToLogical(POINT{rect.left, rect.top}),
            QSize(std::max(1, static_cast<int>(std::lround(width / scale))),
                std::max(1, static_cast<int>(std::lround(height / scale)))));
    } else {
        geometry = ToLogicalInWindow(RECT{rect.left, rect.top, rect.left + width, rect.top + height});
        geometry.setSize(geometry.size().expandedTo(QSize(1, 1)));
    }
    const bool changed = widget_->geometry() != geometry;
    if (changed) {
        // The toolkit can deliver move and resize events before setGeometry returns, so the flag
        // has to surround the call.
        widget_->movingItself = true;
        widget_->setGeometry(geometry);
        widget_->movingItself = false;
    }
    widget_->resizePixels(QSize(width, height));
    // The toolkit's own request names the logical position: the exact one follows it.
    if (changed || moved)
        widget_->placeNatively();
}

void WindowSurface::setShown(bool shown)
{
    // Whether the widget itself is shown, which a child's visibility leaves out while its
    // parent is hidden.
    if (shown == !widget_->isHidden())
        return;
    widget_->movingItself = true;
    // Applied before the window is mapped, since that is when a manager reads them.
    if (shown && widget_->hints && !widget_->hintsStand)
        applyHints(*widget_, *widget_->hints);
    widget_->setVisible(shown);
    widget_->movingItself = false;
    if (!shown) {
        // A manager may drop a window's state when it is withdrawn, so the next show applies the
        // hints afresh.
        widget_->hintsStand = false;
        return;
    }
    widget_->mappedSinceMade = true;
    widget_->placeNatively();
    if (widget_->bypassesManager)
        LowerToBottom(*widget_);
    if (widget_->isWindow())
        NoteWindowShown();
}

void WindowSurface::setTitle(const std::string& title)
{
    if (widget_->isWindow())
        widget_->setWindowTitle(ToHostText(title));
}

void WindowSurface::setHints(const WindowHints& hints, const WindowSurface* owner)
{
    QWidget* ownerWidget = owner ? owner->widget_.get() : nullptr;
    // Child surfaces have no standing with the desktop, and unchanged hints with the same owner
    // cost nothing.
    if (!widget_->isWindow() || (widget_->hints == hints && widget_->owner == ownerWidget))
        return;
    const bool bypass = IsDesktopRole(hints.role) && DesktopObjectsBypassManager();
    // Remembered because setWindowFlags hides the widget; setVisible below restores it.
    const bool shown = !widget_->isHidden();
    widget_->movingItself = true;
    if (bypass != widget_->bypassesManager || ownerWidget != widget_->owner) {
        // A manager reads override redirect and the transient owner only when a window is
        // mapped: the toolkit makes the window anew, hidden. The toolkit writes the owner
        // (WM_TRANSIENT_FOR) only for windows of its transient types.
        widget_->bypassesManager = bypass;
        widget_->owner = ownerWidget;
        Qt::WindowFlags flags = (ownerWidget ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint;
        if (bypass)
            flags |= Qt::X11BypassWindowManagerHint;
        // internalWinId() does not create a window and gives 0 when there is none, whereas winId()
        // below does create one. A first window thus counts as newly made too.
        const WId before = widget_->internalWinId();
        widget_->setWindowFlags(flags);
        if (widget_->winId() != before) {
            widget_->mappedSinceMade = false;
            widget_->hintsStand = false;
        }
        // Makes the owner's native window exist, so that its windowHandle() is there to be named
        // as transient parent.
        if (ownerWidget)
            ownerWidget->winId();
        widget_->windowHandle()->setTransientParent(ownerWidget ? ownerWidget->windowHandle() : nullptr);
    }
    widget_->hints = hints;
    applyHints(*widget_, hints);
    widget_->setVisible(shown);
    widget_->movingItself = false;
    if (shown) {
        widget_->mappedSinceMade = true;
        widget_->placeNatively();
        if (bypass)
            LowerToBottom(*widget_);
    }
}

void WindowSurface::raise()
{
    // A window that bypasses the manager as part of the desktop stays below managed windows.
    if (widget_->bypassesManager)
        LowerToBottom(*widget_);
    else
        widget_->raise();
}

// A hidden surface is left alone. Going through raise() keeps a desktop window at the bottom even
// when it is activated.
void WindowSurface::activate()
{
    if (!widget_->isVisible())
        return;
    raise();
    widget_->activateWindow();
}

void WindowSurface::grabMouse()
{
    if (widget_->isVisible())
        widget_->grabMouse();
}

void WindowSurface::releaseMouse() { widget_->releaseMouse(); }

void WindowSurface::startSystemMove()
{
    // There is no handle until the widget has a native window of its own; the request is then
    // dropped.
    if (auto* handle = widget_->windowHandle())
        handle->startSystemMove();
}

void WindowSurface::startSystemResize()
{
    if (auto* handle = widget_->windowHandle())
        handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
}

void WindowSurface::setBusyCursor(BusyCursor cursor)
{
    switch (cursor) {
    case BusyCursor::None: widget_->unsetCursor(); break;
    case BusyCursor::Wait: widget_->setCursor(Qt::WaitCursor); break;
    case BusyCursor::Starting: widget_->setCursor(Qt::BusyCursor); break;
    }
}

void WindowSurface::setAcceptsFiles(bool accepts)
{
    if (widget_->acceptDrops() != accepts)
        widget_->setAcceptDrops(accepts);
}

void WindowSurface::setClientOrigin(POINT origin) { widget_->clientOrigin = origin; }

POINT WindowSurface::clientOrigin() const { return widget_->clientOrigin; }

Canvas WindowSurface::clientCanvas(const RECT& clip)
{
    return Canvas(&widget_->pixels(), widget_.get(), widget_->clientOrigin, clip);
}

void WindowSurface::paintNonClient(const NonClientLook& look)
{
    // Drawn into the store alone; the screen follows with the paint event that update() schedules.
    PaintNonClient(widget_->pixels(), look);
    widget_->update();
}

void WindowSurface::showAsDesktopIcon(const RECT& iconRect, const std::string& title, bool active)
{
    const QFont font = InDevicePixels(SystemFont());
    const QFontMetrics metrics(font);
    const QString text = ToHostText(title);
    const int iconWidth = iconRect.right - iconRect.left;
    const int iconHeight = iconRect.bottom - iconRect.top;
    // The surface is as wide as the wider of icon and title, with the icon centred. For a 32-wide
    // icon at 100 and a text 50 wide, titleWidth is min(56, 96) = 56, left is 100 - 12 = 88 and
    // the client origin is 12, so the icon stays at 100.
    const int titleWidth = std::min(metrics.horizontalAdvance(text) + 6, 3 * iconWidth);
    const int width = std::max(iconWidth, titleWidth);
    const int height = iconHeight + metrics.height() + 2;
    const int left = iconRect.left - (width - iconWidth) / 2;
    // Comes before the painter is made, since it may replace the store's image.
    setGeometry(RECT{left, iconRect.top, left + width, iconRect.top + height});
    widget_->clientOrigin = POINT{(width - iconWidth) / 2, 0};

    QImage& pixels = widget_->pixels();
    QPainter painter(&pixels);
    CountInDevicePixels(painter);
    painter.fillRect(QRect(QPoint(0, 0), pixels.size()), QColor::fromRgb(colours::Desktop));
    const QRect titleRect((width - titleWidth) / 2, iconHeight, titleWidth, metrics.height() + 2);
    painter.fillRect(titleRect, QColor::fromRgb(active ? colours::ActiveCaption : colours::White));
    painter.setPen(QColor::fromRgb(active ? colours::White : colours::Black));
    painter.setFont(font);
    painter.drawText(titleRect, Qt::AlignCenter, metrics.elidedText(text, Qt::ElideRight, titleWidth - 4));
    // Only the icon and its title stand on the desktop; what lies between them is the desktop.
    const int margin = ScaledLength(2);
    const QRect icon(widget_->clientOrigin.x + margin, margin, iconWidth - 2 * margin, iconHeight - 2 * margin);
    // The mask is in logical pixels; toLogical's outward rounding keeps the edges of icon and
    // title from being cut.
    widget_->setMask(QRegion(widget_->toLogical(icon)).united(widget_->toLogical(titleRect)));
    widget_->update();
}

// Undoes just the mask: the geometry and client origin stay the icon's until they are set again.
void WindowSurface::showAsWindow() { widget_->clearMask(); }

Image WindowSurface::snapshot() const
{
    const QImage& pixels = widget_->pixels();
    Image image;
    image.width = pixels.width();
    image.height = pixels.height();
    // Widened before multiplying, so the count is not limited to int.
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.pixels.push_back(pixels.pixel(x, y) | 0xFF000000u);
    return image;
}

// Unlike the isHidden() test in setShown, this is false for a child whose parent is hidden.
bool WindowSurface::isShownOnHost() const { return widget_->isVisible(); }

HWND WindowSurface::window() const { return widget_->window(); }

QWidget* WindowSurface::widget() const { return widget_.get(); }

} // namespace platform::host
