#pragma once
// Catches the toolkit's input to window surfaces and queues it as raw platform input, so that
// input reaches program code only through the message loop, in arrival order.

#include <cstdint>

class QApplication;
class QEvent;
class QObject;

namespace platform::host {

void InstallInputFilter(QApplication& application);

// The host's time of the drop being delivered now (on X, the server's, from the XDND drop
// message, which the toolkit's drop event does not carry); 0 when not known.
std::uint32_t CurrentDropTime();

// Delivers an event straight to a widget, past the input filter: for events the platform
// itself hands to a host widget (a replayed input event, a key a control was sent).
void SendPastInputFilter(QObject* receiver, QEvent& event);

} // namespace platform::host
