#pragma once
// Copying a file that is not compressed, byte for byte.

#include <cstdint>

namespace platform {

// Copies the whole of source (from its start) into destination at the destination's current
// position. Returns the number of bytes copied, or LZERROR_READ / LZERROR_WRITE.
std::int64_t CopyPlainFile(int source, int destination);

} // namespace platform
