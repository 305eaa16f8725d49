#pragma once
// One start followed through the desktop's startup-notification protocol: announced to the
// desktop just before the program runs, with an id that the program gets in DESKTOP_STARTUP_ID;
// ended at once when the start fails, else once the program's first window shows, when the
// program ends it itself, or after a while. Where the program does not run on X nothing is
// announced and the id is empty.

#include <sys/types.h>

#include <optional>
#include <string>

#include "platform/base/types.h"
#include "platform/host/startup_notification.h"

namespace platform {

class StartupSequence {
public:
    // name is what the desktop shows for the start; time is the host's time of the input that
    // asked for it (0 when there was none), which window managers weigh against other input
    // before they give the program's window the focus. The sequence is the active one while it
    // lives.
    StartupSequence(std::string name, DWORD time);
    ~StartupSequence();
    StartupSequence(const StartupSequence&) = delete;
    StartupSequence& operator=(const StartupSequence&) = delete;

    const std::string& id() const { return id_; }

    // Announces the start of the program file binary as process pid; only the first call counts.
    void announce(pid_t pid, const std::string& binary);
    // The start failed: announced if it was not yet, then ended.
    void fail();
    // The start succeeded: the desktop side ends it when the program's window shows.
    void succeed();

    // The sequence of the start being made now, or null.
    static StartupSequence* active();

private:
    std::optional<host::StartupPlace> place_;
    std::string name_;
    std::string id_;
    pid_t pid_ = 0;
    bool announced_ = false;
    StartupSequence* outer_;
};

} // namespace platform
