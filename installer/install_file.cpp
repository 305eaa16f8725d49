#include "installer/install_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "installer/file_creation_mask.h"
#include "installer/lz_file_handle.h"
#include "installer/staging_file.h"

namespace {

std::string systemReason(int error) { return error ? std::strerror(error) : "unknown error"; }

// Why the source could not be opened; LZOpenFile opens regular files only and says EINVAL for
// the others (a FIFO, a device, a socket).
std::string openFailureReason(int error) { return error == EINVAL ? "it is not a regular file" : systemReason(error); }

// Why LZCopy failed, in words; writeError is the error number of a failed write, if any.
std::string copyFailureReason(LONG result, int writeError)
{
    switch (result) {
    case LZERROR_READ: return "cannot read it, or its compressed data does not expand to the length in its header";
    case LZERROR_WRITE: return "cannot write the copy: " + systemReason(writeError);
    case LZERROR_UNKNOWNALG: return "it is compressed with an unknown method";
    case LZERROR_GLOBALLOC: return "not enough memory to expand it";
    default: return "copying failed (error " + std::to_string(result) + ")";
    }
}

// Opens the staging file for writing through its descriptor (it may have no name) and copies
// the open source into it, expanding it. Returns nothing when the copy is complete, else why
// not; the handle on the staging file is closed before this returns.
std::optional<std::string> copyInto(const ardwick::LzFileHandle& source, const ardwick::StagingFile& staging)
{
    std::string name = "/proc/self/fd/" + std::to_string(staging.descriptor());
    OFSTRUCT info{};
    const ardwick::LzFileHandle target(LZOpenFile(name.data(), &info, OF_CREATE));
    if (!target.isOpen())
        return "cannot create the copy: " + systemReason(info.nErrCode);
    errno = 0;
    const LONG copied = LZCopy(source.get(), target.get());
    if (copied < 0)
        return copyFailureReason(copied, errno);
    return std::nullopt;
}

// Copies source to target; nothing when it was copied, else why not.
std::optional<std::string> copyFile(const char* source, const char* target, mode_t permissions)
{
    std::string sourceName = source;
    OFSTRUCT sourceInfo{};
    ardwick::LzFileHandle sourceFile(LZOpenFile(sourceName.data(), &sourceInfo, OF_READ));
    if (!sourceFile.isOpen())
        return openFailureReason(sourceInfo.nErrCode);
    // A read-only target is refused here, before anything is copied.
    ardwick::StagingFile staging(target);
    if (!staging)
        return staging.reason();
    if (auto failure = copyInto(sourceFile, staging))
        return failure;
    sourceFile.close();
    if (!staging.replaceTarget(ardwick::WithoutMaskedBits(permissions)))
        return staging.reason();
    return std::nullopt;
}

} // namespace

int InstallFile(const char* source, const char* target, mode_t permissions)
{
    const auto failure = copyFile(source, target, permissions);
    if (!failure)
        return 1;
    // The message box only says that setup failed; which file and why go to the terminal.
    std::fprintf(stderr, "ardwick: cannot copy %s to %s: %s\n", source, target, failure->c_str());
    return 0;
}
