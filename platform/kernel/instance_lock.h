#pragma once
// Detecting a running instance of a program: a lock per program, user and display that the
// operating system releases when the process holding it ends, however it ends.

#include <string>

namespace platform {

class InstanceLock {
public:
    // Tries to take the lock for the named program on the named display (":0"; empty for none).
    InstanceLock(const std::string& programName, const std::string& displayName);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another process already holds it.
    bool acquired() const { return acquired_; }

private:
    int descriptor_ = -1;
    bool acquired_ = false;
};

} // namespace platform
