#include "platform/base/descriptor_io.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

ssize_t ReadBlock(int descriptor, void* buffer, std::size_t size)
{
    auto* bytes = static_cast<char*>(buffer);
    std::size_t total = 0;
    while (total < size) {
        const ssize_t count = ::read(descriptor, bytes + total, size - total);
        if (count < 0 && errno == EINTR)
            continue;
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
    const auto* bytes = static_cast<const char*>(data);
    std::size_t total = 0;
    while (total < size) {
        const ssize_t count = ::write(descriptor, bytes + total, size - total);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        total += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace platform
