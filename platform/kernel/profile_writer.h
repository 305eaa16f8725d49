#pragma once
// The new text of a profile file while a burst of changes is pending: a FileReplacement beside
// the file, whose disk space grows ahead of the text it will hold. Because the space is taken
// when a change is made, a full or refusing disk shows in that change's result, and writing the
// text at the end of the burst cannot run out of room. Committing writes the text and puts it
// in place of the file (FileReplacement tells how), so the file on disk is always the old one
// or the new one, complete.

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/kernel/file_replacement.h"
#include "platform/kernel/profile_disk_state.h"

namespace platform {

class ProfileWriter {
public:
    // Check with operator bool; errno tells why it cannot write path (a read-only file: EACCES).
    explicit ProfileWriter(const std::string& path);

    explicit operator bool() const { return static_cast<bool>(replacement_); }

    // Makes sure that a text of the given size will fit; false when the disk refuses the space
    // (errno tells why). expectedSize is how large the text will likely grow (a rewrite is
    // usually about as large as the file it replaces): room for that is taken when the disk
    // has it.
    bool reserve(std::size_t size, std::size_t expectedSize);

    // Writes the pieces, one after the other, as the new version of the file and puts it in
    // place, with the given permission bits (those of the file it replaces; without them, a new
    // file's own). Returns the state of the new file, or nothing when it could not be put in
    // place (the old file then stands unchanged; errno tells why).
    std::optional<ProfileDiskState> commit(std::span<const std::string_view> pieces, std::optional<mode_t> mode);

private:
    FileReplacement replacement_;
    std::size_t reserved_ = 0;
};

} // namespace platform
