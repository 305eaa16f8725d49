#pragma once
// The new content of a target file, written first under a unique temporary name in the
// target's directory. Only a finished copy replaces the target (synced to the disk, then renamed
// over the target); a staging file that is not committed is removed, so a failed copy leaves the old
// target as it was and no partial file behind.

#include <sys/types.h>

#include <optional>
#include <string>

#include "platform/base/unique_fd.h"

namespace ardwick {

class StagingFile {
public:
    // Creates an empty staging file beside target, or nothing when that is not possible.
    static std::optional<StagingFile> CreateBeside(const std::string& target);

    StagingFile(StagingFile&& other) noexcept;
    StagingFile& operator=(StagingFile&&) = delete;
    StagingFile(const StagingFile&) = delete;
    StagingFile& operator=(const StagingFile&) = delete;
    ~StagingFile();

    const std::string& Path() const { return path_; }

    // Gives the staging file the permission bits, syncs it and renames it over the target; false
    // when that fails (the staging file is then removed).
    bool ReplaceTarget(mode_t permissions);

private:
    StagingFile(platform::UniqueFd descriptor, std::string path, std::string target);

    // Kept open to sync what was written under the path through another descriptor.
    platform::UniqueFd descriptor_;
    std::string path_;
    std::string target_;
};

} // namespace ardwick
