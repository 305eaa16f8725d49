#pragma once
// SZDD, the format of the platform's LZ compressor: telling a compressed file by its signature
// and expanding it through libmspack.

#include <cstdint>

namespace platform {

// Whether the file starts with an SZDD signature (the usual one or the QBasic variant). Reads
// at offset 0 and leaves the file position where it was.
bool HasSzddSignature(int descriptor);

// Expands the SZDD file behind source into destination, from the destination's current
// position. Returns the expanded size, or a negative LZERROR_ value. The expanded file is as
// long as its header says: data that ends short of it (a truncated file) is LZERROR_READ, and
// whatever the data decodes to past it is dropped.
std::int64_t ExpandSzdd(int source, int destination);

} // namespace platform
