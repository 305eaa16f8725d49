/*
 * Draws control edges one pixel thick and wholly inside the rectangle passed in, since QRect's
 * right() and bottom() name its last pixels. Bevels and frames are filled rectangles and ignore
 * the pen; the dotted frame uses the pen the caller has set.
 */
#include "platform/host/controls/classic_drawing.h"

#include <QPainter>

namespace platform::host {

// fromRgb ignores the top byte, so 0xRRGGBB gives an opaque colour.
QColor ClassicColour(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

void DrawBevel(QPainter& painter, const QRect& rect, int depth, const QColor& upperLeft, const QColor& lowerRight)
{
    // Each ring lies one pixel inside the last. Neither colour touches its top right and bottom
    // left pixels, which keep what was there.
    for (int i = 0; i < depth; ++i) {
        const QRect r = rect.adjusted(i, i, -i, -i);
        painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), upperLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), upperLeft);
        painter.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), lowerRight);
        painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), lowerRight);
    }
}

void DrawFrame(QPainter& painter, const QRect& rect, const QColor& line, bool cutCorners)
{
    const int cut = cutCorners ? 1 : 0;
    painter.fillRect(QRect(rect.left() + cut, rect.top(), rect.width() - 2 * cut, 1), line);
    painter.fillRect(QRect(rect.left() + cut, rect.bottom(), rect.width() - 2 * cut, 1), line);
    painter.fillRect(QRect(rect.left(), rect.top() + cut, 1, rect.height() - 2 * cut), line);
    painter.fillRect(QRect(rect.right(), rect.top() + cut, 1, rect.height() - 2 * cut), line);
}

void DrawDottedFrame(QPainter& painter, const QRect& rect)
{
    // Dots count from the top left: 5 pixels wide gives offsets 0, 2 and 4.
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        painter.drawPoint(x, rect.top());
        painter.drawPoint(x, rect.bottom());
    }
    for (int y = rect.top(); y <= rect.bottom(); y += 2) {
        painter.drawPoint(rect.left(), y);
        painter.drawPoint(rect.right(), y);
    }
}

} // namespace platform::host
