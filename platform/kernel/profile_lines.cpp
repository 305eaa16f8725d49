#include "platform/kernel/profile_lines.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "platform/base/descriptor_io.h"
#include "platform/base/unique_fd.h"

namespace platform {

std::vector<std::string_view> SplitIntoLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\n' && text[at] != '\r')
            continue;
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        lines.push_back(text.substr(start, at + 1 - start));
        start = at + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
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
