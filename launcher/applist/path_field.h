#pragma once
// A path, working directory or command line of a record: at most MaxPathLength bytes, as a
// fixed buffer would hold it, but kept out of line and only as long as its text, so that a
// long list of records costs what its texts hold rather than what they could hold.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/text.h"
#include "platform/base/text_limits.h"

class PathField {
public:
    // Keeps text up to its first NUL, cut to MaxPathLength bytes on a character boundary.
    void assign(std::string_view text)
    {
        text_.assign(platform::CutToBytes(text.substr(0, text.find('\0')), platform::MaxPathLength));
    }

    const char* c_str() const { return text_.c_str(); }
    std::string_view view() const { return text_; }
    bool empty() const { return text_.empty(); }

private:
    std::string text_;
};
