#pragma once
// The new version of a profile file while a burst of changes is pending: a file in the same
// directory, not yet visible under the profile's name, whose disk space grows ahead of the text
// it will hold. Because the space is reserved when a change is made, a full or refusing disk
// shows in that change's result, and writing the text at the end of the burst cannot run out
// of room. Committing writes the text, syncs it and renames it over the profile file, so the
// file on disk is always the old one or the new one, complete. If the process dies first, the
// new version goes with it: it is made unnamed where the file system allows (O_TMPFILE) and
// gets a name only just before the rename. That name (temporaryNamePrefix, the process ID, '-'
// and a number) lets a later writer remove what a process killed in between left behind.

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/unique_fd.h"
#include "platform/kernel/profile_disk_state.h"

namespace platform {

class ProfileReplacement {
public:
    // Nothing when no file can be made beside target (errno tells why).
    static std::optional<ProfileReplacement> create(const std::string& target);
    // How the names of target's new versions start: its file name and ".new-".
    static std::string temporaryNamePrefix(const std::string& target);

    ProfileReplacement(ProfileReplacement&& other) noexcept;
    ProfileReplacement& operator=(ProfileReplacement&& other) noexcept;
    ProfileReplacement(const ProfileReplacement&) = delete;
    ProfileReplacement& operator=(const ProfileReplacement&) = delete;
    ~ProfileReplacement();

    // Makes sure that a text of the given size will fit; false when the disk refuses the space
    // (errno tells why).
    // expectedSize is how large the text will likely grow (a rewrite is usually about as large
    // as the file it replaces): room for that is taken when the disk has it.
    bool reserve(std::size_t size, std::size_t expectedSize);

    // Writes text as the new version of target and puts it in place. The new file gets the given
    // permission bits (those of the file it replaces); without them, a new file's own. Returns
    // the state of the new file, or nothing when it could not be put in place (the old file then
    // stands unchanged; errno tells why).
    std::optional<ProfileDiskState> commit(std::string_view text, std::optional<mode_t> mode);

private:
    ProfileReplacement(UniqueFd descriptor, std::string target, std::string temporaryName);
    void release();

    UniqueFd descriptor_;
    std::string target_;
    std::string temporaryName_; // empty while the file has no name
    std::size_t reserved_ = 0;
};

} // namespace platform
