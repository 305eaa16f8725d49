/*
 * Moves blocks through POSIX read, write and pwrite, looping because one call may transfer fewer
 * bytes than asked. Both writers share writeAll and differ in the call they pass to it. ReadBlock
 * has its own loop, since a zero count there means end of file and not failure.
 */
#include "platform/base/descriptor_io.h"

#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// Calls writeSome(bytes, count, done) for what is left until all size bytes are written,
// retrying interrupted calls.
template <class WriteSome> bool writeAll(const void* data, std::size_t size, WriteSome writeSome)
{
    const auto* bytes = static_cast<const char*>(data);
    std::size_t total = 0;
    while (total < size) {
        const ssize_t count = writeSome(bytes + total, size - total, total);
        if (count < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, since retrying without progress could loop forever.
        if (count <= 0)
            return false;
        total += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace

ssize_t ReadBlock(int descriptor, void* buffer, std::size_t size)
{
    auto* bytes = static_cast<char*>(buffer);
    std::size_t total = 0;
    while (total < size) {
        const ssize_t count = ::read(descriptor, bytes + total, size - total);
        if (count < 0 && errno == EINTR)
            continue;
        // An error after some bytes were read still gives -1, not the partial count.
        if (count < 0)
            return -1;
        if (count == 0)
            break;
        total += static_cast<std::size_t>(count);
    }
    return static_cast<ssize_t>(total);
}

bool WriteBlock(int descriptor, const void* data, std::size_t size)
{
    return writeAll(data, size,
        [descriptor](const char* bytes, std::size_t count, std::size_t) { return ::write(descriptor, bytes, count); });
}

bool WriteBlockAt(int descriptor, const void* data, std::size_t size, off_t offset)
{
    return writeAll(data, size, [descriptor, offset](const char* bytes, std::size_t count, std::size_t done) {
        // done moves the offset along: if 40 of 100 bytes went to offset 4096, the next call
        // writes 60 at 4136.
        return ::pwrite(descriptor, bytes, count, offset + static_cast<off_t>(done));
    });
}

} // namespace platform
