#pragma once
// Starting a program file as a detached process: its own session, stdin from /dev/null, not a
// child of the caller (so the caller never has to reap it), and no shell in between. It keeps
// nothing of the caller but the standard output and error: no other descriptor, the default
// signal handling with no signal blocked, and the caller's environment, where
// DESKTOP_STARTUP_ID names the start of the active startup sequence (if any).

#include <string>
#include <vector>

#include "platform/shell/program_start.h"

namespace platform {

// Runs the program at path with arguments after its own name, in directory (empty: the caller's
// current directory). The active startup sequence is announced with the program's process id
// before the program runs. Succeeds once the program is running; else the result code and the reason
// of what failed: the directory, the program's format or rights, or the system's resources.
StartResult SpawnDetached(const std::string& path, const std::vector<std::string>& arguments,
    const std::string& directory);

} // namespace platform
