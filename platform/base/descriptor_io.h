#pragma once
// Reading and writing whole blocks on a file descriptor, retrying interrupted and short calls.

#include <sys/types.h>

#include <cstddef>

namespace platform {

// Reads up to size bytes; returns the count read (0 at end of file) or -1 on an error.
ssize_t ReadBlock(int descriptor, void* buffer, std::size_t size);

// Writes all size bytes; false when any of them could not be written.
bool WriteBlock(int descriptor, const void* data, std::size_t size);

// Writes all size bytes at offset in the file, leaving the file position alone; false when any
// of them could not be written.
bool WriteBlockAt(int descriptor, const void* data, std::size_t size, off_t offset);

} // namespace platform
