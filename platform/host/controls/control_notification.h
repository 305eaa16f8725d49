#pragma once
// What a host control reports back (a click, a choice, an edit) is queued as input, so that it
// reaches the control's parent as WM_COMMAND through the message loop, in order.

#include "platform/base/types.h"

class QWidget;

namespace platform::host {

// Queues the notification for the control window whose surface holds the widget.
void QueueControlNotification(QWidget* widget, UINT code);

} // namespace platform::host
