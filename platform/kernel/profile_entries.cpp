#include "platform/kernel/profile_entries.h"

#include "platform/kernel/profile_syntax.h"

namespace platform {

void ProfileEntries::reserve(std::size_t entries, std::size_t textBytes)
{
    entries_.reserve(entries);
    text_.reserve(textBytes);
}

void ProfileEntries::add(std::string_view key, std::string_view value)
{
    key = WithoutProfileBlanks(key);
    storable_ = storable_ && StorableKey(key) && StorableValue(value);
    const auto start = text_.size();
    text_.insert(text_.end(), key.begin(), key.end());
    text_.push_back('=');
    text_.insert(text_.end(), value.begin(), value.end());
    entries_.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(key.size()),
        static_cast<std::uint32_t>(text_.size() - start)});
}

std::string_view ProfileEntries::line(std::size_t at) const
{
    return {text_.data() + entries_[at].start, entries_[at].lineLength};
}

bool ProfileEntries::index()
{
    if (!storable_)
        return false;
    std::vector<ProfileNameIndex::Named> keys(entries_.size());
    for (std::uint32_t at = 0; at < keys.size(); ++at)
        keys[at] = {ProfileNameIndex::hash(line(at).substr(0, keyLength(at))), at};
    return keys_.assign(std::move(keys), [this](std::uint32_t at) { return line(at).substr(0, keyLength(at)); }) == 0;
}

} // namespace platform
