#pragma once
// The new content of a target file while it is copied: a crash-safe replacement in the target's
// directory. Only a finished copy replaces the target (synced to the disk, then renamed over
// it), so a failed copy leaves the old target as it was and no partial file behind. Where the
// file system allows it the copy has no name until just before the rename, so even a killed
// Ardwick leaves nothing; elsewhere it has a hidden name, removed when a terminating signal
// (SIGTERM, SIGINT, SIGHUP, SIGQUIT) ends the program during the copy, and otherwise by the
// next copy into that directory once this process is gone. A read-only target is refused.

#include <sys/types.h>

#include <memory>
#include <string>

#include "installer/interrupt_cleanup.h"
#include "platform/kernel/file_replacement.h"

namespace ardwick {

class StagingFile {
public:
    // Opens the staging file for target; check it with operator bool, and reason() says why not.
    explicit StagingFile(const std::string& target);

    explicit operator bool() const { return static_cast<bool>(replacement_); }
    // Where the copy is written, opened for writing; it starts empty.
    int descriptor() const { return replacement_.descriptor(); }
    // The name the copy has now; empty while it has none.
    const std::string& path() const { return replacement_.stagingPath(); }
    const std::string& reason() const { return reason_.empty() ? replacement_.reason() : reason_; }

    // Gives the copy exactly these permission bits and puts it in place of the target; false
    // when that fails or the file system does not keep the bits (reason() says why).
    bool replaceTarget(mode_t permissions);

private:
    bool fail(std::string reason);

    // Armed only while the copy has a name a signal would leave behind; it goes after the
    // replacement, which removes that name.
    std::unique_ptr<InterruptCleanup> interruptCleanup_;
    platform::FileReplacement replacement_;
    std::string reason_;
};

} // namespace ardwick
