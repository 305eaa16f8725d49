#pragma once
// Telling the user why a start failed. The screen shows nothing (as on the classic desktop); the
// reason goes to standard error, where a desktop session keeps it in its log.

#include <string>
#include <string_view>

namespace platform {

// The command line as it would be typed: the file, in double quotes when it holds a blank or TAB,
// then the parameters.
std::string CommandLineOf(std::string_view file, std::string_view parameters);

// Writes one line to standard error: "kelvane: cannot start COMMAND LINE: REASON".
void ReportFailedStart(std::string_view commandLine, std::string_view reason);

} // namespace platform
