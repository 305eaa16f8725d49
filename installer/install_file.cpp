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

std::string octal(mode_t permissions)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(permissions & 07777));
    return text;
}

// Why an existing target must stay as it is, if it must: a file whose owner may not write it is
// read-only, for root too, so it is not replaced. The name itself is what a rename replaces, so
// a symbolic link is judged as a link (the file it points to is never touched).
std::optional<std::string> targetRefusal(const char* target)
{
    struct stat existing {};
    if (::lstat(target, &existing) != 0 || S_ISLNK(existing.st_mode) || (existing.st_mode & S_IWUSR))
        return std::nullopt;
    return "the existing file is read-only (mode " + octal(existing.st_mode) + "), so it was left as it is";
}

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

// Opens the staging file for creation and copies the open source into it, expanding it. Returns
// nothing when the copy is complete, else why not; the staging file is closed before this returns.
std::optional<std::string> copyInto(const ardwick::LzFileHandle& source, const std::string& stagingPath)
{
    std::string name = stagingPath;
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
    if (auto refusal = targetRefusal(target))
        return refusal;

    auto staging = ardwick::StagingFile::createBeside(target);
    if (!staging)
        return "cannot create a file in the target directory: " + systemReason(errno);
    if (auto failure = copyInto(sourceFile, staging->path()))
        return failure;
    sourceFile.close();
    const mode_t wanted = ardwick::WithoutMaskedBits(permissions);
    if (!staging->givePermissions(wanted))
        return "cannot give the copy the permissions " + octal(wanted) + ": "
            + (errno ? systemReason(errno) : "the file system keeps its own");
    if (!staging->replaceTarget())
        return "cannot put the copy in place: " + systemReason(errno);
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
