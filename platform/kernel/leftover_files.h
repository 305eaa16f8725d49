#pragma once
// Temporary files that a process names after itself while it writes them: prefix, the process
// ID, '-', then anything. A writer killed before it could remove its file leaves it behind; the
// next writer in the same directory recognises the name and removes it once its maker is gone.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The start of a temporary file's name for this process: prefix, the process ID and '-'.
std::string LeftoverNameStart(std::string_view prefix);

// The process that made a file called name (no directory) with this prefix, or nothing when
// the name is not of that form.
std::optional<pid_t> LeftoverOwner(std::string_view name, std::string_view prefix);

// Removes the files in directory named with prefix by processes that no longer run. Files of
// this process and of processes that still run (or that belong to another user, whose state
// cannot be told) stay.
void RemoveLeftoversOfGoneProcesses(const std::string& directory, std::string_view prefix);

} // namespace platform
