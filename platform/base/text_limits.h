#pragma once
// How long the texts kept in fixed buffers may be: paths, command lines, working directories,
// icon files, profile values and the dialog fields that hold them.

namespace platform {

// Bytes of such a text, its NUL not counted: room for the deep paths of a Linux home, where the
// old platform's 127 characters were soon too few.
inline constexpr int MaxPathLength = 1023;

// A buffer for such a text and its NUL.
inline constexpr int PathBufferSize = MaxPathLength + 1;

// A buffer that tells a longer text from one that fits: read into it, any text longer than
// MaxPathLength keeps more than MaxPathLength bytes, even where the cut keeps a character of up
// to four bytes whole.
inline constexpr int OverlongProbeSize = PathBufferSize + 4;

} // namespace platform
