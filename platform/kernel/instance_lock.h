#pragma once
// Detecting a running instance of a program: a lock per program, user, host and display that
// the operating system releases when the process holding it ends, however it ends. The lock
// file lives in the user's runtime directory (XDG_RUNTIME_DIR), else in a directory of the
// user's cache ($XDG_CACHE_HOME/PROGRAM, by default ~/.cache/PROGRAM) that only the user may
// write; the host's name is part of the file's name, as a cache directory may be shared between
// hosts. A lock file or directory that another user could have placed is refused, never used.

#include <string>

#include "platform/base/unique_fd.h"

namespace platform {

// The display's name with the parts that do not tell displays apart taken out: the screen
// (":6.1" is ":6") and the local transport ("unix:6" is ":6"). A name with another host, and a
// name that is not an X display's ("wayland-0"), stays as it is.
std::string CanonicalDisplayName(const std::string& displayName);

class InstanceLock {
public:
    enum class State {
        Acquired,      // this process holds it, or no lock file could be made (the program runs as the first)
        HeldElsewhere, // another process holds it
        Refused,       // the lock file or its directory is not safely the user's own; see problem()
    };

    // Tries to take the lock for the named program on the named display (":0"; empty for none).
    InstanceLock(const std::string& programName, const std::string& displayName);

    State state() const { return state_; }
    // Why the lock was refused, in one line naming the path.
    const std::string& problem() const { return problem_; }

private:
    UniqueFd descriptor_;
    State state_ = State::Acquired;
    std::string problem_;
};

} // namespace platform
