#include "installer/install_file.h"

#include <sys/stat.h>

#include <string>

#include "installer/lz_file_handle.h"
#include "installer/staging_file.h"

namespace {

bool isSameExistingFile(const struct stat& source, const char* target)
{
    struct stat existing {};
    return ::stat(target, &existing) == 0 && existing.st_dev == source.st_dev && existing.st_ino == source.st_ino;
}

// Opens the staging file for creation and copies the open source into it, expanding it.
// Returns LZCopy's result; the staging file is closed before this returns.
LONG copyInto(const ardwick::LzFileHandle& source, const std::string& stagingPath)
{
    std::string name = stagingPath;
    OFSTRUCT info;
    const ardwick::LzFileHandle target(LZOpenFile(name.data(), &info, OF_CREATE));
    if (!target.IsOpen())
        return LZERROR_BADOUTHANDLE;
    return LZCopy(source.Get(), target.Get());
}

} // namespace

int InstallFile(const char* source, const char* target)
{
    std::string sourceName = source;
    OFSTRUCT sourceInfo;
    ardwick::LzFileHandle sourceFile(LZOpenFile(sourceName.data(), &sourceInfo, OF_READ));
    struct stat sourceStatus {};
    if (!sourceFile.IsOpen() || ::stat(source, &sourceStatus) != 0)
        return 0;
    if (isSameExistingFile(sourceStatus, target))
        return 1;

    auto staging = ardwick::StagingFile::CreateBeside(target);
    if (!staging)
        return 0;
    const LONG copied = copyInto(sourceFile, staging->Path());
    sourceFile.Close();
    return copied >= 0 && staging->ReplaceTarget(sourceStatus.st_mode & 0777) ? 1 : 0;
}
