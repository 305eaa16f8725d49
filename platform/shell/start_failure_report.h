#pragma once
// Telling the user why a start failed: one line on standard error, where a desktop session keeps
// it in its log, and a desktop notification, where a notification service runs.

#include <string>
#include <string_view>

#include "platform/base/seam.h"
#include "platform/base/types.h"

namespace platform {

// The command line as it would be typed: the file, in double quotes when it holds a blank or TAB,
// then the parameters.
std::string CommandLineOf(std::string_view file, std::string_view parameters);

// A failed start as the desktop is told of it.
struct FailedStartNotice {
    HWND origin = nullptr; // the window it was asked from; its notice replaces the one before
    std::string title;     // what failed to start
    std::string reason;

    bool operator==(const FailedStartNotice&) const = default;
};

// Real runs show the notice as a desktop notification, "Could Not Start TITLE" with the reason,
// without waiting for the notification service; a test replaces the seam to record it.
Seam<void(const FailedStartNotice&)>& failedStartNoticeSeam();

// Writes one line to standard error, "kelvane: cannot start COMMAND LINE: REASON", and shows the
// notice for the start: from the current start origin, under its title (without one, under the
// command line).
void ReportFailedStart(std::string_view commandLine, std::string_view reason);

} // namespace platform
