/*
 * Draws a push button through one routine with two callers: a widget's paint event, and a function
 * that draws onto a canvas from a given label and state. Each sets the painter's font first,
 * because the routine measures and draws the label in it. The layers go from the outside in, each
 * fill covering part of the one before.
 */
#include "platform/host/controls/classic_push_button.h"

#include <QPainter>

#include "platform/host/controls/classic_drawing.h"
#include "platform/host/controls/push_button_painting.h"
#include "platform/host/device_pixels.h"
#include "platform/host/dialog_font.h"
#include "platform/host/host_text.h"
#include "platform/host/look.h"

namespace platform::host {
namespace {

// Paints the whole button over bounds, its label in the painter's font.
void paintPushButton(QPainter& painter, const QRect& bounds, const QString& label, const PushButtonLook& look)
{
    const QColor black = ClassicColour(colours::Black);
    // The frame leaves out its corner pixels, so this white is what shows there.
    painter.fillRect(bounds, ClassicColour(colours::White));
    DrawFrame(painter, bounds, black, true);
    QRect face = bounds.adjusted(1, 1, -1, -1);
    if (look.isDefault) {
        DrawFrame(painter, face, black);
        face.adjust(1, 1, -1, -1);
    }
    painter.fillRect(face, ClassicColour(colours::LightGrey));
    if (look.pressed)
        DrawBevel(painter, face, 1, ClassicColour(colours::Grey), ClassicColour(colours::LightGrey));
    else
        DrawBevel(painter, face, 2, ClassicColour(colours::White), ClassicColour(colours::Grey));

    // Two pixels clear the deeper bevel; a pressed label moves right and down by one.
    QRect textArea = face.adjusted(2, 2, -2, -2);
    if (look.pressed)
        textArea.translate(1, 1);
    painter.setPen(look.enabled ? black : ClassicColour(colours::Grey));
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    painter.drawText(textArea, flags, label);
    if (look.focused) {
        const QRect textBounds = painter.boundingRect(textArea, flags, label).adjusted(-2, 0, 1, 0);
        painter.setPen(black);
        // Clipping to the face keeps the dots off the border when the label is too wide.
        DrawDottedFrame(painter, textBounds.intersected(face.adjusted(1, 1, -2, -2)));
    }
}

} // namespace

void ClassicPushButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    paintPushButton(painter, rect(), text(), PushButtonLook{isDefault(), hasFocus(), isDown(), isEnabled()});
}

void DrawPushButton(Canvas& canvas, const RECT& rect, std::string_view label, const PushButtonLook& look)
{
    canvas.paint(rect, [&](QPainter& painter) {
        painter.setFont(InDevicePixels(DesktopFont(nullptr)));
        // A RECT's right and bottom lie just outside it: left 10 and right 85 give a width of 75.
        paintPushButton(painter, QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
            ToHostText(label), look);
    });
}

} // namespace platform::host
