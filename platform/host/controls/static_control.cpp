/*
 * Masks a widget down to its one-pixel edge and renews the mask at every resize through an event
 * filter that the widget owns.
 */
#include "platform/host/controls/static_control.h"

#include <QEvent>
#include <QRegion>
#include <QWidget>

#include "platform/host/window_surface.h"

namespace platform::host {
namespace {

void shapeAsFrame(QWidget& widget)
{
    const QRect outer = widget.rect();
    // A 100 by 50 widget loses its inner 98 by 48; one at most 2 pixels wide or high has no inside
    // and stays whole.
    widget.setMask(QRegion(outer).subtracted(QRegion(outer.adjusted(1, 1, -1, -1))));
}

// Keeps the shape in step with the widget's size.
class FrameShape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            shapeAsFrame(static_cast<QWidget&>(*watched));
        return false;
    }
};

} // namespace

void MakeSeeThroughFrame(WindowSurface& surface)
{
    QWidget* widget = surface.widget();
    widget->installEventFilter(new FrameShape(widget));
    // The filter sees only later resizes, so the present size is shaped here.
    shapeAsFrame(*widget);
}

} // namespace platform::host
