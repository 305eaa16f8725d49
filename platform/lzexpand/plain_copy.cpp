/*
 * Copies through one 64 KiB block until a read gives no bytes, so memory use does not grow with
 * the file.
 */
#include "platform/lzexpand/plain_copy.h"

#include <unistd.h>

#include <vector>

#include "platform/base/descriptor_io.h"
#include "platform/lzexpand/constants.h"

namespace platform {

std::int64_t CopyPlainFile(int source, int destination)
{
    // An earlier copy leaves the offset at the end; a source that cannot seek fails here.
    if (::lseek(source, 0, SEEK_SET) != 0)
        return LZERROR_READ;
    std::vector<char> block(std::size_t{64} * 1024);
    std::int64_t copied = 0;
    for (;;) {
        const ssize_t count = ReadBlock(source, block.data(), block.size());
        if (count < 0)
            return LZERROR_READ;
        if (count == 0)
            return copied;
        if (!WriteBlock(destination, block.data(), static_cast<std::size_t>(count)))
            return LZERROR_WRITE;
        copied += count;
    }
}

} // namespace platform
