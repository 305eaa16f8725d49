#pragma once
// Starting a program file as a detached process: its own session, stdin from /dev/null, not a
// child of the caller (so the caller never has to reap it), and no shell in between.

#include <string>
#include <vector>

#include "platform/shell/program_start.h"

namespace platform {

// Runs the program at path with arguments after its own name, in directory (empty: the caller's
// current directory). Succeeds once the program is running; else the result code and the reason
// of what failed: the directory, the program's format or rights, or the system's resources.
StartResult SpawnDetached(const std::string& path, const std::vector<std::string>& arguments,
    const std::string& directory);

} // namespace platform
