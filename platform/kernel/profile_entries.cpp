#include "platform/kernel/profile_entries.h"

#include <cstring>

#include "platform/kernel/profile_syntax.h"

namespace platform {

void ProfileEntries::add(std::string_view key, std::string_view value)
{
    key = WithoutProfileBlanks(key);
    storable_ = storable_ && StorableKey(key) && StorableValue(value);
    // Each line is laid out with an LF after it, so that in a file of LF breaks the section's
    // lines are laid out again in one copy.
    const auto length = key.size() + 1 + value.size();
    char* const line = text_.allocate(length + 1);
    std::memcpy(line, key.data(), key.size());
    line[key.size()] = '=';
    if (!value.empty())
        std::memcpy(line + key.size() + 1, value.data(), value.size());
    line[length] = '\n';
    lines_.push_back(ProfileEntryLine({line, length}, key.size(), 1));
    textSize_ += length;
}

} // namespace platform
