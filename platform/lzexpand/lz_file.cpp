#include "platform/lzexpand/lz_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/base/handle_table.h"
#include "platform/base/unique_fd.h"
#include "platform/lzexpand/plain_copy.h"
#include "platform/lzexpand/szdd_expansion.h"

namespace {

struct LzOpenFile {
    platform::UniqueFd descriptor;
    bool compressed = false; // an SZDD file, expanded when copied
};

// The files opened by LZOpenFile. The table owns each descriptor: LZClose closes it, and
// whatever is still open is closed when the program ends. A closed handle stays invalid.
platform::HandleTable<HFILE, LzOpenFile>& openFiles()
{
    static platform::HandleTable<HFILE, LzOpenFile> table(1);
    return table;
}

constexpr WORD unsupportedStyles = OF_WRITE | OF_READWRITE | OF_PARSE | OF_DELETE | OF_EXIST;

void recordOpening(OFSTRUCT* info, const char* name, int error)
{
    if (!info)
        return;
    info->cBytes = sizeof(OFSTRUCT);
    info->nErrCode = static_cast<WORD>(error);
    const std::size_t length = std::strlen(name);
    if (length < sizeof(info->szPathName))
        std::memcpy(info->szPathName, name, length + 1);
    else
        info->szPathName[0] = '\0';
}

// Records the opening in info and, when the file is open, hands it to the table.
HFILE keep(platform::UniqueFd descriptor, bool detectCompression, OFSTRUCT* info, const char* name)
{
    recordOpening(info, name, descriptor ? 0 : errno);
    if (!descriptor)
        return LZERROR_BADINHANDLE;
    const bool compressed = detectCompression && platform::HasSzddSignature(descriptor.get());
    return openFiles().add({std::move(descriptor), compressed});
}

// Opens name for reading without waiting: a FIFO or a device would block open() or read() for
// ever, so only a regular file is kept (a directory fails with EISDIR, anything else with EINVAL),
// and it is then read in blocking mode as usual.
platform::UniqueFd openRegularFileForReading(const char* name)
{
    platform::UniqueFd descriptor(::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!descriptor)
        return descriptor;
    struct stat status {};
    if (::fstat(descriptor.get(), &status) != 0)
        return {};
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return {};
    }
    const int flags = ::fcntl(descriptor.get(), F_GETFL);
    if (flags < 0 || ::fcntl(descriptor.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return {};
    return descriptor;
}

} // namespace

HFILE LZOpenFile(LPSTR name, OFSTRUCT* info, WORD style)
{
    if (!name)
        return LZERROR_BADVALUE;
    if (style & OF_CREATE)
        return keep(platform::UniqueFd(::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)), false, info,
            name);
    if (style & unsupportedStyles)
        return LZERROR_BADVALUE;
    return keep(openRegularFileForReading(name), true, info, name);
}

LONG LZCopy(HFILE source, HFILE destination)
{
    const LzOpenFile* from = openFiles().find(source);
    if (!from)
        return LZERROR_BADINHANDLE;
    const LzOpenFile* to = openFiles().find(destination);
    if (!to)
        return LZERROR_BADOUTHANDLE;
    const std::int64_t result = from->compressed
        ? platform::ExpandSzdd(from->descriptor.get(), to->descriptor.get())
        : platform::CopyPlainFile(from->descriptor.get(), to->descriptor.get());
    return static_cast<LONG>(std::min<std::int64_t>(result, std::numeric_limits<LONG>::max()));
}

void LZClose(HFILE file) { openFiles().remove(file); }
