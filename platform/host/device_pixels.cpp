/*
 * Converts points, rectangles, lengths and fonts between logical and device pixels by multiplying
 * or dividing by a scale factor. A desktop position uses the factor of the screen that holds it,
 * and only its offset from that screen's top-left corner is scaled, since the corner is the same
 * in both spaces. Lengths inside a window carry no screen, so they use the primary screen's factor
 * from DeviceScale.
 */
#include "platform/host/device_pixels.h"

#include <cmath>

#include <QFont>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>

#include "platform/host/application.h"

namespace platform::host {
namespace {

int rounded(double value) { return static_cast<int>(std::lround(value)); }

double scaleOf(const QScreen& screen) { return screen.devicePixelRatio(); }

// The screen that holds a point (or the nearest one), by its rectangle in either space.
template <typename Contains> const QScreen* screenWhere(Contains contains)
{
    // A point that no screen contains falls back to the primary screen, which is null when there
    // is no screen at all, so callers test the result.
    const QScreen* nearest = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens())
        if (contains(*screen))
            return screen;
    return nearest;
}

} // namespace

double DeviceScale()
{
    EnsureApplication();
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? scaleOf(*primary) : qApp->devicePixelRatio();
}

int ScaledLength(int length) { return rounded(length * DeviceScale()); }

RECT DeviceRectOf(const QScreen& screen) { return ToDevice(screen, screen.geometry()); }

RECT ToDevice(const QScreen& screen, const QRect& logical)
{
    const QPoint origin = screen.geometry().topLeft();
    const double scale = scaleOf(screen);
    const auto x = [&](int at) { return origin.x() + rounded((at - origin.x()) * scale); };
    const auto y = [&](int at) { return origin.y() + rounded((at - origin.y()) * scale); };
    // The far edges are left plus width and top plus height, because QRect::right() and bottom()
    // lie one pixel short of them. With the origin at 1920 and a scale of 1.5, a left of 1920 and
    // a width of 100 give edges 1920 and 2070.
    return RECT{x(logical.left()), y(logical.top()), x(logical.left() + logical.width()),
        y(logical.top() + logical.height())};
}

POINT ToDevice(const QPointF& logical)
{
    EnsureApplication();
    const QScreen* screen = screenWhere([&](const QScreen& s) { return QRectF(s.geometry()).contains(logical); });
    if (!screen)
        return POINT{rounded(logical.x()), rounded(logical.y())};
    const QPointF origin = screen->geometry().topLeft();
    const QPointF device = origin + (logical - origin) * scaleOf(*screen);
    // Halves go up on either side of zero: -2.5 becomes -2, where rounded() would give -3.
    return POINT{static_cast<LONG>(std::floor(device.x() + 0.5)), static_cast<LONG>(std::floor(device.y() + 0.5))};
}

QPoint ToLogical(POINT device)
{
    EnsureApplication();
    const QScreen* screen = screenWhere([&](const QScreen& s) {
        const RECT rect = DeviceRectOf(s);
        return device.x >= rect.left && device.x < rect.right && device.y >= rect.top && device.y < rect.bottom;
    });
    if (!screen)
        return QPoint(device.x, device.y);
    const QPoint origin = screen->geometry().topLeft();
    const double scale = scaleOf(*screen);
    return QPoint(origin.x() + rounded((device.x - origin.x()) / scale),
        origin.y() + rounded((device.y - origin.y()) / scale));
}

QRect ToLogicalInWindow(const RECT& device)
{
    const double scale = DeviceScale();
    const int left = rounded(device.left / scale);
    const int top = rounded(device.top / scale);
    // Width and height are differences of rounded edges, so rectangles that touch in device pixels
    // still touch here. At scale 1.5, edges 2 and 4 become 1 and 3, a width of 2, though the
    // length 2 alone would round to 1.
    return QRect(left, top, rounded(device.right / scale) - left, rounded(device.bottom / scale) - top);
}

QRectF ToDeviceInWindow(const QRectF& logical)
{
    const double scale = DeviceScale();
    return QRectF(logical.topLeft() * scale, logical.size() * scale);
}

void CountInDevicePixels(QPainter& painter)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Cancels the ratio the painter already applies for its device, leaving one unit per device
    // pixel.
    if (ratio != 1.0)
        painter.scale(1.0 / ratio, 1.0 / ratio);
}

QFont InDevicePixels(const QFont& font)
{
    const double scale = DeviceScale();
    if (scale == 1.0)
        return font;
    QFont scaled = font;
    // A font sized in points reports a pixel size of -1, so whichever unit the font was set in is
    // the one scaled.
    if (font.pixelSize() > 0)
        scaled.setPixelSize(rounded(font.pixelSize() * scale));
    else
        scaled.setPointSizeF(font.pointSizeF() * scale);
    return scaled;
}

} // namespace platform::host
