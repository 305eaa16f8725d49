#include "platform/kernel/profile_lines.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "platform/base/descriptor_io.h"
#include "platform/base/unique_fd.h"

namespace platform {

std::string_view FirstLine(std::string_view text)
{
    // Most lines end in LF: memchr finds it, and a CR only needs looking for before it.
    const auto* feed = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
    const auto feedAt = feed ? static_cast<std::size_t>(feed - text.data()) : text.size();
    const auto* carriage = static_cast<const char*>(std::memchr(text.data(), '\r', feedAt));
    if (carriage) {
        const auto carriageAt = static_cast<std::size_t>(carriage - text.data());
        return text.substr(0, carriageAt + (feed && carriageAt + 1 == feedAt ? 2 : 1));
    }
    return feed ? text.substr(0, feedAt + 1) : text;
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
