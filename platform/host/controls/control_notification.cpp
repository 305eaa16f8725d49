/*
 * Finds the surface that holds the widget and reports a notification event for its window; without
 * a surface nothing is queued.
 */
#include "platform/host/controls/control_notification.h"

#include "platform/host/input_sink.h"
#include "platform/host/surface_widget.h"

namespace platform::host {

void QueueControlNotification(QWidget* widget, UINT code)
{
    if (const auto* surface = SurfaceOf(widget))
        ReportInput(InputEvent{.kind = InputKind::Notification, .window = surface->window(), .notificationCode = code});
}

} // namespace platform::host
