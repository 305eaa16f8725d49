/*
 * Paints a check box by hand while QCheckBox keeps the state and the signals. Each repaint reads
 * that state afresh and lays down background, box, cross, label and focus mark in turn, so later
 * steps cover earlier ones.
 */
#include "platform/host/controls/classic_check_box.h"

#include <QPainter>

#include "platform/host/controls/classic_drawing.h"
#include "platform/host/look.h"

namespace platform::host {
namespace {

constexpr int BoxSize = 12;
constexpr int TextGap = 5;

} // namespace

void ClassicCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor black = ClassicColour(colours::Black);
    const QColor ink = isEnabled() ? black : ClassicColour(colours::Grey);
    painter.fillRect(rect(), ClassicColour(colours::White));
    // In a widget 20 high the box covers y 4 to 15, and the label starts at x 17.
    const QRect box(0, (height() - BoxSize) / 2, BoxSize, BoxSize);
    DrawFrame(painter, box, ink);
    if (isDown())
        DrawFrame(painter, box.adjusted(1, 1, -1, -1), ink);
    if (isChecked()) {
        painter.setPen(ink);
        // QRect's corners are its last pixels inside, so both diagonals stay clear of the outer
        // frame.
        const QRect inside = box.adjusted(1, 1, -1, -1);
        painter.drawLine(inside.topLeft(), inside.bottomRight());
        painter.drawLine(inside.bottomLeft(), inside.topRight());
    }
    const QRect textArea(BoxSize + TextGap, 0, width() - BoxSize - TextGap, height());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    painter.setFont(font());
    painter.setPen(ink);
    painter.drawText(textArea, flags, text());
    if (hasFocus()) {
        painter.setPen(black);
        DrawDottedFrame(painter,
            painter.boundingRect(textArea, flags, text()).adjusted(-1, 0, 1, 0).intersected(rect()));
    }
}

// Blank space beside the label takes clicks too.
bool ClassicCheckBox::hitButton(const QPoint& position) const { return rect().contains(position); }

} // namespace platform::host
