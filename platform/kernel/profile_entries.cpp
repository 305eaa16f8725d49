#include "platform/kernel/profile_entries.h"

#include "platform/kernel/profile_syntax.h"

namespace platform {

void ProfileEntries::add(std::string_view key, std::string_view value)
{
    key = WithoutProfileBlanks(key);
    storable_ = storable_ && StorableKey(key) && StorableValue(value);
    text_.append(key).append(1, '=').append(value);
    ends_.push_back({key.size(), text_.size()});
}

std::string_view ProfileEntries::line(std::size_t at) const
{
    const auto start = at == 0 ? 0 : ends_[at - 1].line;
    return std::string_view(text_).substr(start, ends_[at].line - start);
}

} // namespace platform
