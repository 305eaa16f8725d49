#pragma once
// Desktop notifications through the notification service on the session bus
// (org.freedesktop.Notifications).

#include <cstdint>
#include <string>

namespace platform::host {

struct DesktopNotification {
    std::string appName;
    std::string desktopEntry; // the program's desktop entry, without ".desktop"
    std::string icon;         // an icon theme name or an absolute path
    std::string summary;
    std::string body; // plain text
};

// Hands the notification to the service without waiting for it; the bus may start the service
// for the call. A notification under a nonzero key replaces the last one shown under that key.
// When no service takes it, or the toolkit does not run, nothing happens.
void ShowDesktopNotification(std::uintptr_t key, DesktopNotification notification);

} // namespace platform::host
