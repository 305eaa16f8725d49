#pragma once
// Reading and writing whole blocks on a file descriptor, retrying interrupted and short calls.

#include <sys/types.h>

#include <cstddef>

namespace platform {

// Reads up to size bytes; returns the count read (0 at end of file) or -1 on an error.
ssize_t ReadBlock(int descriptor, void* buffer, std::size_t size);

// Writes all size bytes; false when any of them could not be written.
bool WriteBlock(int descriptor, const void* data, std::size_t size);

} // namespace platform
