#pragma once
// The X side of the desktop's startup-notification protocol: messages to the root window, and
// the watch that ends a start once the started program's window shows.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/host/startup_message.h"

namespace platform::host {

// Where a program started now is expected to show.
struct StartupPlace {
    int screen = 0;
    std::optional<std::uint32_t> desktop; // the current workspace, when the window manager says
};

// Nothing when the program does not run on X (or its toolkit does not run yet): there is no one
// to tell of starts then.
std::optional<StartupPlace> CurrentStartupPlace();

// Sends the message to the clients that watch the root window (window managers, panels) and
// waits until the X server has taken it, so that it comes before anything a program started
// after it sends. Does nothing off X.
void SendStartupMessage(const StartupMessage& message);

// Ends the start announced under id with a "remove" message once a window whose _NET_WM_PID is
// pid joins the window manager's client list, or after timeout, unless the program ends it
// itself first. Until then the pointer shows the progress cursor over this program's windows.
// Does nothing off X.
void WatchStartup(const std::string& id, pid_t pid, std::chrono::milliseconds timeout);

} // namespace platform::host
