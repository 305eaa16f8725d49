#pragma once
// Small text helpers shared by the platform: fixed-buffer copies and case-insensitive compares.

#include <string>
#include <string_view>

namespace platform {

// Copies at most size - 1 characters and a NUL into buffer; returns the characters copied.
int CopyToBuffer(std::string_view text, char* buffer, int size);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

} // namespace platform
