#pragma once
// SZDD, the format of the platform's LZ compressor: telling a compressed file by its signature
// and expanding it through libmspack.

#include <cstdint>

namespace platform {

// Whether the file starts with an SZDD signature (the usual one or the QBasic variant). Reads
// at offset 0 and leaves the file position where it was.
bool HasSzddSignature(int descriptor);

// Expands the SZDD file behind source into destination, from the destination's current
// position. Returns the expanded size, or a negative LZERROR_ value. A file whose data does not
// expand to the length in its header is damaged (LZERROR_READ): data that ends short of it was
// cut, and data that runs past it (a header length of 0 in front of a whole program) would
// otherwise pass for a shorter file. Nothing past the header's length is written.
std::int64_t ExpandSzdd(int source, int destination);

} // namespace platform
