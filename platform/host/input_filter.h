#pragma once
// Catches the toolkit's input to window surfaces and queues it as raw platform input, so that
// input reaches program code only through the message loop, in arrival order.

class QApplication;
class QEvent;
class QObject;

namespace platform::host {

void InstallInputFilter(QApplication& application);

// Delivers an event straight to a widget, past the input filter: for events the platform
// itself hands to a host widget (a replayed input event, a key a control was sent).
void SendPastInputFilter(QObject* receiver, QEvent& event);

} // namespace platform::host
