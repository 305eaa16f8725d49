#pragma once
// Small helpers the controls share for their text and position messages.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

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

// The selection EM_SETSEL and CB_SETEDITSEL ask for: the start in the low word, the end in the
// high word, an end of -1 being the end of the text; nothing when the start is -1, which
// removes the selection.
inline std::optional<std::pair<int, int>> SelectionIn(LPARAM lParam, int textLength)
{
    const auto words = static_cast<std::uintptr_t>(lParam);
    const int start = SignedWord(words & 0xFFFF);
    const int end = SignedWord(words >> 16);
    if (start == -1)
        return std::nullopt;
    return std::pair{start, end == -1 ? textLength : end};
}

// The typing limit of EM_LIMITTEXT, EM_LIMITCHARACTERS and CB_LIMITTEXT: 0 means as much as the
// field takes.
inline int TypingLimit(WPARAM limit) { return limit == 0 || limit > 32767 ? 32767 : static_cast<int>(limit); }

} // namespace platform
