#include "platform/host/controls/classic_push_button.h"

#include <QPainter>

#include "platform/host/look.h"

namespace platform::host {
namespace {

QColor colour(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// One pixel thick lines along the top and left (or bottom and right) edges of rect, depth deep.
void bevel(QPainter& painter, const QRect& rect, int depth, const QColor& upperLeft, const QColor& lowerRight)
{
    for (int i = 0; i < depth; ++i) {
        const QRect r = rect.adjusted(i, i, -i, -i);
        painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), upperLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), upperLeft);
        painter.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), lowerRight);
        painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), lowerRight);
    }
}

// A frame whose four corner pixels are left out.
void roundedFrame(QPainter& painter, const QRect& rect, const QColor& line)
{
    painter.fillRect(QRect(rect.left() + 1, rect.top(), rect.width() - 2, 1), line);
    painter.fillRect(QRect(rect.left() + 1, rect.bottom(), rect.width() - 2, 1), line);
    painter.fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), line);
    painter.fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), line);
}

void dottedFrame(QPainter& painter, const QRect& rect)
{
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        painter.drawPoint(x, rect.top());
        painter.drawPoint(x, rect.bottom());
    }
    for (int y = rect.top(); y <= rect.bottom(); y += 2) {
        painter.drawPoint(rect.left(), y);
        painter.drawPoint(rect.right(), y);
    }
}

} // namespace

void ClassicPushButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect whole = rect();
    const QColor black = colour(colours::Black);
    painter.fillRect(whole, colour(colours::White));
    roundedFrame(painter, whole, black);
    QRect face = whole.adjusted(1, 1, -1, -1);
    if (isDefault()) {
        painter.fillRect(QRect(face.left(), face.top(), face.width(), 1), black);
        painter.fillRect(QRect(face.left(), face.bottom(), face.width(), 1), black);
        painter.fillRect(QRect(face.left(), face.top(), 1, face.height()), black);
        painter.fillRect(QRect(face.right(), face.top(), 1, face.height()), black);
        face.adjust(1, 1, -1, -1);
    }
    painter.fillRect(face, colour(colours::LightGrey));
    const bool pressed = isDown();
    if (pressed)
        bevel(painter, face, 1, colour(colours::Grey), colour(colours::LightGrey));
    else
        bevel(painter, face, 2, colour(colours::White), colour(colours::Grey));

    QRect textArea = face.adjusted(2, 2, -2, -2);
    if (pressed)
        textArea.translate(1, 1);
    painter.setFont(font());
    painter.setPen(isEnabled() ? black : colour(colours::Grey));
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    painter.drawText(textArea, flags, text());
    if (hasFocus()) {
        const QRect bounds = painter.boundingRect(textArea, flags, text()).adjusted(-2, 0, 1, 0);
        painter.setPen(black);
        dottedFrame(painter, bounds.intersected(face.adjusted(1, 1, -2, -2)));
    }
}

} // namespace platform::host
