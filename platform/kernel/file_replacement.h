#pragma once
// Replacing a file so that whatever happens, the file on disk is the old one or the new one,
// complete.
//
// A FileReplacement is the new content of a target file while it is written. It lives in the
// target's directory: where the file system allows it (O_TMPFILE), as a file without a name, so
// that a process killed while writing leaves nothing behind; elsewhere under a hidden name
// (".NAME.new-PID-N"), which the next replacement in that directory removes once the process
// that made it is gone. commit() syncs it and puts it in place with one rename (an unnamed file
// gets its hidden name just before); a replacement that is not committed is dropped when it goes.
//
// A target that is a symbolic link is replaced where the link points (a chain is followed to
// its end), so the link stays. A target whose mode grants its owner no write permission is
// read-only: it is not replaced, whoever runs the program, root included (EACCES, with
// reason() saying so). A target that is a directory or not a regular file is not replaced
// either (EISDIR, EINVAL).
//
// Use:
//     FileReplacement replacement(path);
//     if (!replacement) fail(replacement.reason());
//     write into replacement.descriptor();
//     if (!replacement.commit(mode)) fail(replacement.reason());

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>

#include "platform/base/unique_fd.h"

namespace platform {

class FileReplacement {
public:
    // Opens a replacement for target; check it with operator bool.
    explicit FileReplacement(const std::string& target);
    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&&) = delete;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    // Drops the new content unless it was committed.
    ~FileReplacement();

    // Whether the new content can be written and committed.
    explicit operator bool() const { return static_cast<bool>(descriptor_); }
    // Where the new content is written, opened for writing only; the file starts empty.
    int descriptor() const { return descriptor_.get(); }
    // The file that commit() replaces: the target, or the end of its chain of links.
    const std::string& target() const { return target_; }
    // The name the new content has in the directory now; empty while it has none. What a
    // signal handler that ends the program would have to remove.
    const std::string& stagingPath() const { return stagingPath_; }

    // Gives the new content the permission bits (when given; else it keeps those it was made
    // with, 0666 less the umask), syncs it and puts it in place of the target, then syncs the
    // directory. Refused when the target became read-only meanwhile. Returns the status of the
    // file now in place; nothing when it was not put in place (the target then stands as it
    // was, and error() and reason() tell why). The replacement is closed either way.
    std::optional<struct stat> commit(std::optional<mode_t> mode);

    // Why the last step failed: an errno value (0 while nothing failed), and a short sentence
    // for the user, such as "kelvane.ini is read-only".
    int error() const { return error_; }
    const std::string& reason() const { return reason_; }

private:
    bool checkTarget();
    bool fail(int error, std::string reason = {});
    bool giveName();
    void drop();

    std::string target_;
    std::string directory_;
    UniqueFd descriptor_;
    std::string stagingPath_;
    int error_ = 0;
    std::string reason_;
};

} // namespace platform
