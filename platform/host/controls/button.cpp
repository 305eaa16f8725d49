/*
 * Paints classic push buttons and check boxes and wraps them as host controls. HostButton has
 * makeButton create the toolkit widget under the window's surface and connect its click to a
 * queued BN_CLICKED; the widget then draws itself in paintEvent. paintPushButton serves both the
 * push button widget and DrawPushButton, which paints on a canvas with no widget behind it.
 */
#include "platform/host/controls/button.h"

#include <QKeySequence>
#include <QPainter>
#include <QPushButton>

#include "platform/base/values/controls.h"
#include "platform/host/controls/button_widget.h"
#include "platform/host/controls/classic_drawing.h"
#include "platform/host/device_pixels.h"
#include "platform/host/dialog_font.h"
#include "platform/host/host_text.h"
#include "platform/host/look.h"
#include "platform/host/window_surface.h"

namespace platform::host {
namespace {

// Paints the whole button over bounds, its label in the painter's font.
void paintPushButton(QPainter& painter, const QRect& bounds, const QString& label, const PushButtonLook& look)
{
    const QColor black = ClassicColour(colours::Black);
    // The white goes down first, as it shows where the outer frame leaves its corners out.
    painter.fillRect(bounds, ClassicColour(colours::White));
    DrawFrame(painter, bounds, black, true);
    QRect face = bounds.adjusted(1, 1, -1, -1);
    // Bounds of 75 by 23 give a face of 73 by 21, or 71 by 19 with the default button's second
    // frame. The inset is the same on all sides, so the label keeps its centre.
    if (look.isDefault) {
        DrawFrame(painter, face, black);
        face.adjust(1, 1, -1, -1);
    }
    painter.fillRect(face, ClassicColour(colours::LightGrey));
    if (look.pressed)
        DrawBevel(painter, face, 1, ClassicColour(colours::Grey), ClassicColour(colours::LightGrey));
    else
        DrawBevel(painter, face, 2, ClassicColour(colours::White), ClassicColour(colours::Grey));

    QRect textArea = face.adjusted(2, 2, -2, -2);
    // The label moves one pixel right and down with the press, and the focus frame follows because
    // it is measured from the same area.
    if (look.pressed)
        textArea.translate(1, 1);
    painter.setPen(look.enabled ? black : ClassicColour(colours::Grey));
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    painter.drawText(textArea, flags, label);
    if (look.focused) {
        const QRect textBounds = painter.boundingRect(textArea, flags, label).adjusted(-2, 0, 1, 0);
        painter.setPen(black);
        // Cutting to the face keeps the dots off the bevel when the label is too long for the
        // button.
        DrawDottedFrame(painter, textBounds.intersected(face.adjusted(1, 1, -2, -2)));
    }
}

} // namespace

void ClassicPushButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    // The values are matched to PushButtonLook by position and are all bool, so a change in the
    // order of its fields would compile and mix them up.
    paintPushButton(painter, rect(), text(), PushButtonLook{isDefault(), hasFocus(), isDown(), isEnabled()});
}

void DrawPushButton(Canvas& canvas, const RECT& rect, std::string_view label, const PushButtonLook& look)
{
    canvas.paint(rect, [&](QPainter& painter) {
        // The canvas painter counts in device pixels, so the font must be converted to them as
        // well.
        painter.setFont(InDevicePixels(DesktopFont(nullptr)));
        paintPushButton(painter, QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
            ToHostText(label), look);
    });
}

namespace {

// In pixels: the side of the box and the space after it, so the label starts at 12 + 5 = 17.
constexpr int BoxSize = 12;
constexpr int TextGap = 5;

} // namespace

void ClassicCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor black = ClassicColour(colours::Black);
    const QColor ink = isEnabled() ? black : ClassicColour(colours::Grey);
    painter.fillRect(rect(), ClassicColour(colours::White));
    const QRect box(0, (height() - BoxSize) / 2, BoxSize, BoxSize);
    DrawFrame(painter, box, ink);
    // While the button is held down, a second frame inside the first makes the box's border look
    // thicker.
    if (isDown())
        DrawFrame(painter, box.adjusted(1, 1, -1, -1), ink);
    if (isChecked()) {
        painter.setPen(ink);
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

// The whole widget takes clicks, including the blank space after the label; paintEvent lays out
// the box itself, so the toolkit style's own click area need not match it.
bool ClassicCheckBox::hitButton(const QPoint& position) const { return rect().contains(position); }

namespace {

QAbstractButton* makeButton(WindowSurface& surface, HostButton::Kind kind)
{
    QWidget* parent = surface.widget();
    QAbstractButton* button = nullptr;
    if (kind == HostButton::Kind::CheckBox)
        button = new ClassicCheckBox(parent);
    else
        button = new ClassicPushButton(parent);
    // The signal is clicked, not toggled, so setChecked from the program sends no notification.
    // The button is also the connection's context, which ends the connection when the button is
    // destroyed.
    QObject::connect(button, &QAbstractButton::clicked, button,
        [button] { QueueControlNotification(button, BN_CLICKED); });
    return button;
}

} // namespace

HostButton::HostButton(WindowSurface& surface, Kind kind, std::string_view text)
    : HostControl(makeButton(surface, kind)), kind_(kind)
{
    setText(text);
}

void HostButton::setText(std::string_view text)
{
    auto* button = static_cast<QAbstractButton*>(widget());
    if (!button)
        return;
    // The text must be set first: the toolkit derives a shortcut from its "&" at that moment, and
    // the next call clears it.
    button->setText(ToHostText(text));
    // The dialog manager handles mnemonics itself; the toolkit's own shortcut would bypass it.
    button->setShortcut(QKeySequence());
}

// Does nothing for a check box, as the cast then gives null.
void HostButton::setDefaultLook(bool isDefault)
{
    if (auto* button = qobject_cast<QPushButton*>(widget()))
        button->setDefault(isDefault);
}

// False for a push button, which is not checkable here, and when there is no widget.
bool HostButton::checked() const
{
    const auto* button = static_cast<QAbstractButton*>(widget());
    return button && button->isChecked();
}

void HostButton::setChecked(bool checked)
{
    if (auto* button = static_cast<QAbstractButton*>(widget()); button && kind_ == Kind::CheckBox)
        button->setChecked(checked);
}

// Goes through the toolkit's click, so the connection made in makeButton queues BN_CLICKED; a
// disabled button ignores it.
void HostButton::click()
{
    if (auto* button = static_cast<QAbstractButton*>(widget()))
        button->click();
}

} // namespace platform::host
