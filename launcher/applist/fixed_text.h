#pragma once
// The program's texts live in fixed-size, NUL-terminated buffers; a longer text is cut to fit.

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "platform/base/text_limits.h"

// Paths, directories, command lines and profile values: MaxPathLength bytes and the NUL.
using platform::PathBufferSize;

// Copies at most size - 1 characters of text and a NUL into buffer.
inline void CopyText(std::string_view text, char* buffer, std::size_t size)
{
    const auto length = std::min(text.size(), size - 1);
    text.copy(buffer, length);
    buffer[length] = '\0';
}

template <std::size_t Size>
void CopyToField(char (&field)[Size], std::string_view text)
{
    CopyText(text, field, Size);
}
