#include "platform/host/controls/classic_push_button.h"

#include <QPainter>

#include "platform/host/controls/classic_drawing.h"
#include "platform/host/look.h"

namespace platform::host {

void ClassicPushButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor black = ClassicColour(colours::Black);
    painter.fillRect(rect(), ClassicColour(colours::White));
    DrawFrame(painter, rect(), black, true);
    QRect face = rect().adjusted(1, 1, -1, -1);
    if (isDefault()) {
        DrawFrame(painter, face, black);
        face.adjust(1, 1, -1, -1);
    }
    painter.fillRect(face, ClassicColour(colours::LightGrey));
    const bool pressed = isDown();
    if (pressed)
        DrawBevel(painter, face, 1, ClassicColour(colours::Grey), ClassicColour(colours::LightGrey));
    else
        DrawBevel(painter, face, 2, ClassicColour(colours::White), ClassicColour(colours::Grey));

    QRect textArea = face.adjusted(2, 2, -2, -2);
    if (pressed)
        textArea.translate(1, 1);
    painter.setFont(font());
    painter.setPen(isEnabled() ? black : ClassicColour(colours::Grey));
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    painter.drawText(textArea, flags, text());
    if (hasFocus()) {
        const QRect bounds = painter.boundingRect(textArea, flags, text()).adjusted(-2, 0, 1, 0);
        painter.setPen(black);
        DrawDottedFrame(painter, bounds.intersected(face.adjusted(1, 1, -2, -2)));
    }
}

} // namespace platform::host
