#pragma once
// The host toolkit's application object and event processing.

namespace platform::host {

// Makes the toolkit's application object when none exists yet (tests and programs alike).
void EnsureApplication();

// Handles host events, waiting until at least one has arrived.
void WaitForEvents();

// Handles the host events that are already there, without waiting.
void ProcessPendingEvents();

// The desktop's beep.
void Beep();

// Milliseconds of the host's double-click interval.
int DoubleClickInterval();

} // namespace platform::host
