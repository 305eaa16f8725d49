#pragma once
// The program's texts live in fixed-size, NUL-terminated buffers, or in path fields of the same
// limit; a longer text is cut to fit, on a character boundary.

#include <cstddef>
#include <string_view>

#include "launcher/applist/path_field.h"
#include "platform/base/text.h"
#include "platform/base/text_limits.h"

// Paths, directories, command lines and profile values: MaxPathLength bytes and the NUL.
using platform::PathBufferSize;

// Copies at most size - 1 bytes of text and a NUL into buffer.
inline void CopyText(std::string_view text, char* buffer, std::size_t size)
{
    platform::CopyToBuffer(text, buffer, static_cast<int>(size));
}

template <std::size_t Size> void CopyToField(char (&field)[Size], std::string_view text)
{
    CopyText(text, field, Size);
}

inline void CopyToField(PathField& field, std::string_view text) { field.assign(text); }
