#pragma once
// Starting the launcher when the user logs in: an XDG autostart entry, kelvane.desktop in
// $XDG_CONFIG_HOME/autostart (~/.config/autostart), that starts this program file.

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/types.h"

// Writes the entry ("on") or removes it ("off"), says what it did on stdout, or why it could
// not on stderr. Returns the exit status: 0, or 1 when the entry could not be written or removed.
int SetAutostart(HINSTANCE instance, std::string_view onOrOff);

// Where the entry lives; nothing when neither XDG_CONFIG_HOME nor HOME is set.
std::optional<std::string> AutostartEntryPath();

// The entry's text for the given program file, which GLib's and systemd's autostart start;
// nothing when no entry can name the path for both (AutostartEntryProblem says why).
std::optional<std::string> AutostartEntry(std::string_view programPath);

// Why no autostart entry can start the given program file, or nothing when one can.
std::optional<std::string> AutostartEntryProblem(std::string_view programPath);
