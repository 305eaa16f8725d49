#pragma once
// Detecting a running instance of a program: a lock per program, user and display that the
// operating system releases when the process holding it ends, however it ends.

#include <string>

#include "platform/base/unique_fd.h"

namespace platform {

class InstanceLock {
public:
    // Tries to take the lock for the named program on the named display (":0"; empty for none).
    InstanceLock(const std::string& programName, const std::string& displayName);

    // False when another process already holds it.
    bool acquired() const { return acquired_; }

private:
    UniqueFd descriptor_;
    bool acquired_ = false;
};

} // namespace platform
