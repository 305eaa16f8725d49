#include "platform/kernel/profile_lines.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/base/descriptor_io.h"
#include "platform/base/unique_fd.h"

namespace platform {

std::vector<std::string_view> SplitIntoLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t start = 0;
    while (start < text.size()) {
        // Most lines end in LF: memchr finds it, and a CR only needs looking for before it.
        const auto rest = text.substr(start);
        const auto* feed = static_cast<const char*>(std::memchr(rest.data(), '\n', rest.size()));
        const auto feedAt = feed ? static_cast<std::size_t>(feed - rest.data()) : rest.size();
        const auto* carriage = static_cast<const char*>(std::memchr(rest.data(), '\r', feedAt));
        std::size_t size = rest.size();
        if (carriage) {
            const auto carriageAt = static_cast<std::size_t>(carriage - rest.data());
            size = carriageAt + (feed && carriageAt + 1 == feedAt ? 2 : 1);
        } else if (feed) {
            size = feedAt + 1;
        }
        lines.push_back(rest.substr(0, size));
        start += size;
    }
    return lines;
}

std::string_view LineBreakOf(std::string_view line)
{
    if (line.ends_with("\r\n"))
        return "\r\n";
    if (line.ends_with('\n'))
        return "\n";
    if (line.ends_with('\r'))
        return "\r";
    return {};
}

std::string_view WithoutLineBreak(std::string_view line)
{
    line.remove_suffix(LineBreakOf(line).size());
    return line;
}

std::optional<ProfileFileContents> ReadProfileFile(const std::string& path)
{
    const UniqueFd descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    ProfileFileContents contents;
    if (!descriptor || ::fstat(descriptor.get(), &contents.status) != 0 || !S_ISREG(contents.status.st_mode))
        return std::nullopt;
    // One byte more than the file holds lets the read that meets its end do so without growing.
    std::string text(static_cast<std::size_t>(contents.status.st_size) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == text.size())
            text.resize(done + 4096);
        const auto got = ReadBlock(descriptor.get(), text.data() + done, text.size() - done);
        if (got < 0)
            return std::nullopt;
        done += static_cast<std::size_t>(got);
        if (got == 0 || done < text.size())
            break;
    }
    text.resize(done);
    contents.text = std::move(text);
    return contents;
}

} // namespace platform
