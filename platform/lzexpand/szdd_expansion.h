#pragma once
// SZDD, the format of the platform's LZ compressor: telling a compressed file by its signature
// and expanding it through libmspack.

#include <cstdint>

namespace platform {

// Whether the file starts with an SZDD signature (the usual one or the QBasic variant). Reads
// at offset 0 and leaves the file position where it was.
bool HasSzddSignature(int descriptor);

// Expands the SZDD file behind source into destination, from the destination's current
// position. Returns the expanded size, or a negative LZERROR_ value. The data must expand to
// exactly the length its header gives: shorter (a truncated file) or longer is an error.
std::int64_t ExpandSzdd(int source, int destination);

} // namespace platform
