#pragma once
// The host toolkit's application object and event processing.

#include <string_view>

#include "platform/base/image.h"

namespace platform::host {

// Makes the toolkit's application object when none exists yet (tests and programs alike).
void EnsureApplication();

// The program's name ("kelvane"): the instance part of every window's class hint, whose class
// part is the name capitalised ("Kelvane"), so that desktop rules find all of its windows by
// one class. Takes effect when set before the application object is made.
void SetProgramName(std::string_view name);

// The picture task lists and window switchers show for the program's windows.
void SetProgramIcon(const Image& icon);

// Handles host events, waiting until at least one has arrived.
void WaitForEvents();

// Handles the host events that are already there, without waiting.
void ProcessPendingEvents();

// Counts a top-level window just shown. After a burst of them with no pass through the host's
// events (a program making many windows at once), handles the events that are there, as a
// pass would; the host only queues input for the program, so nothing reaches the program now.
void NoteWindowShown();

// The desktop's beep.
void Beep();

// Milliseconds of the host's double-click interval.
int DoubleClickInterval();

} // namespace platform::host
