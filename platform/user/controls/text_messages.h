#pragma once
// Small helpers the controls share for their text and position messages.

#include <cstdint>
#include <string>

#include "platform/base/text.h"
#include "platform/base/types.h"

namespace platform {

// A position or index as a 16-bit message parameter carries it: 0xFFFF is -1.
inline int SignedWord(std::uintptr_t value) { return static_cast<std::int16_t>(value & 0xFFFF); }

// Answers WM_GETTEXT from a text.
inline LRESULT CopyTextOut(const std::string& text, WPARAM size, LPARAM buffer)
{
    if (!buffer)
        return 0;
    return CopyToBuffer(text, reinterpret_cast<LPSTR>(buffer), static_cast<int>(size));
}

// The text a WM_SETTEXT (or a string message) carries.
inline std::string TextIn(LPARAM lParam) { return lParam ? reinterpret_cast<LPCSTR>(lParam) : ""; }

// The typing limit of EM_LIMITTEXT and CB_LIMITTEXT: 0 means as much as the field takes.
inline int TypingLimit(WPARAM limit) { return limit == 0 || limit > 32767 ? 32767 : static_cast<int>(limit); }

} // namespace platform
