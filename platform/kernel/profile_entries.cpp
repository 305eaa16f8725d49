#include "platform/kernel/profile_entries.h"

#include <cstring>
#include <utility>

#include "platform/base/text.h"
#include "platform/kernel/profile_syntax.h"

namespace platform {

void ProfileEntries::add(std::string_view key, std::string_view value)
{
    key = WithoutProfileBlanks(key);
    // Line breaks are looked for once, in the whole text (storable), rather than in each key and
    // value: a save adds tens of thousands of entries, and the searches of each took a good part
    // of its time (its speed goal against a plain synced write).
    keysStorable_ = keysStorable_ && StorableKeyIgnoringLineBreaks(key);
    text_.append(key);
    text_ += '=';
    text_.append(value);
    text_ += '\n';
    ends_.push_back(text_.size() - 1);
}

bool ProfileEntries::storable() const
{
    // A line break in a key or a value shows as a CR, or as an LF more than the lines' own.
    return keysStorable_ && !std::memchr(text_.data(), '\r', text_.size()) && CountBytes(text_, '\n') == ends_.size();
}

std::string_view ProfileEntries::line(std::size_t at) const
{
    const auto start = at == 0 ? 0 : ends_[at - 1] + 1;
    return std::string_view(text_).substr(start, ends_[at] - start);
}

ProfileEntries::Lines ProfileEntries::takeLines(std::string_view lineBreak)
{
    Lines lines;
    if (lineBreak == "\n") {
        lines.text = std::exchange(text_, {});
        lines.ends = std::exchange(ends_, {});
        for (auto& end : lines.ends)
            ++end;
        return lines;
    }
    lines.text.reserve(textSize() + size() * lineBreak.size());
    lines.ends.reserve(size());
    for (std::size_t at = 0; at < size(); ++at) {
        lines.text.append(line(at)).append(lineBreak);
        lines.ends.push_back(lines.text.size());
    }
    *this = {};
    return lines;
}

} // namespace platform
