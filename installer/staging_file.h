#pragma once
// The new content of a target file, written first under a unique temporary name in the
// target's directory. Only a finished copy replaces the target (by renaming it over the
// target); a staging file that is not committed is removed, so a failed copy leaves the old
// target as it was and no partial file behind.

#include <sys/types.h>

#include <optional>
#include <string>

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

    // Gives the staging file the permission bits and renames it over the target; false when
    // that fails (the staging file is then removed).
    bool ReplaceTarget(mode_t permissions);

private:
    StagingFile(std::string path, std::string target);

    std::string path_;
    std::string target_;
};

} // namespace ardwick
