#pragma once
// Removing a file when the program is ended by SIGTERM, SIGINT, SIGHUP or SIGQUIT (a kill,
// Ctrl+C or Ctrl+\ in its terminal, the terminal closed, a logout) while the file is unfinished. The signal still ends
// the program as it would have: the handler removes the file, puts the default action back and raises the signal again.
// A signal that was ignored when the cleanup was armed stays ignored.

#include <string>

namespace ardwick {

class InterruptCleanup {
public:
    // Arms the cleanup for path until this object goes. One at a time: a second one replaces the
    // first. A path too long for the handler's buffer is not armed.
    explicit InterruptCleanup(const std::string& path);
    InterruptCleanup(const InterruptCleanup&) = delete;
    InterruptCleanup& operator=(const InterruptCleanup&) = delete;
    ~InterruptCleanup();
};

} // namespace ardwick
