#pragma once
// The new content of a target file, written first under a temporary name in the target's
// directory. Only a finished copy replaces the target (synced to the disk, then renamed over
// it); a staging file that is not committed is removed, also when a terminating signal
// (SIGTERM, SIGINT, SIGHUP, SIGQUIT) ends the program during the copy, so a failed copy leaves
// the old target as it was and no partial file behind. A staging file's name says that Ardwick made it and which
// process: one left by a killed Ardwick is removed by the next one that writes in that directory.

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "installer/interrupt_cleanup.h"
#include "platform/base/unique_fd.h"

namespace ardwick {

// How every staging file's name starts; the process ID, '-', the target's name and a unique
// ending follow.
inline constexpr std::string_view stagingNamePrefix = ".ardwick-";

class StagingFile {
public:
    // Removes the staging files of Ardwick processes that are gone from target's directory,
    // then creates an empty staging file there, or nothing when that is not possible.
    static std::optional<StagingFile> createBeside(const std::string& target);

    StagingFile(StagingFile&& other) noexcept;
    StagingFile& operator=(StagingFile&&) = delete;
    StagingFile(const StagingFile&) = delete;
    StagingFile& operator=(const StagingFile&) = delete;
    ~StagingFile();

    const std::string& path() const { return path_; }

    // Gives the staging file exactly these permission bits; false when that fails or the file
    // system does not keep them (errno is then 0).
    bool givePermissions(mode_t permissions);

    // Syncs the staging file and renames it over the target; false when that fails (the staging
    // file is then removed).
    bool replaceTarget();

private:
    StagingFile(platform::UniqueFd descriptor, std::string path, std::string target);

    // Kept open to sync what was written under the path through another descriptor.
    platform::UniqueFd descriptor_;
    std::string path_;
    std::string target_;
    std::unique_ptr<InterruptCleanup> interruptCleanup_;
};

} // namespace ardwick
