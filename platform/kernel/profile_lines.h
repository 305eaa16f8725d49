#pragma once
// A profile file read into lines. Each line keeps every byte it has in the file, its own line
// break included (CR LF, LF or CR alone: files from other systems mix them), so lines that no
// change touches are written back exactly; put one after the other, the lines are the text.

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The first line of text with the line break that ends it; all of text when it has none.
std::string_view FirstLine(std::string_view text);

// The line break that ends line: "\r\n", "\n", "\r", or "" for none.
std::string_view LineBreakOf(std::string_view line);
std::string_view WithoutLineBreak(std::string_view line);

struct ProfileFileContents {
    std::string text;
    struct stat status {};
};

// The text of the regular file at path and its status as read; nothing when it cannot be read.
std::optional<ProfileFileContents> ReadProfileFile(const std::string& path);

} // namespace platform
