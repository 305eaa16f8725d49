#include "platform/kernel/profile_entries.h"

#include "platform/kernel/profile_syntax.h"

namespace platform {

void ProfileEntries::add(std::string_view key, std::string_view value)
{
    key = WithoutProfileBlanks(key);
    storable_ = storable_ && StorableKey(key) && StorableValue(value);
    const auto line = text_.join({key, "=", value});
    lines_.push_back(ProfileEntryLine(line, key.size()));
    textSize_ += line.size();
}

} // namespace platform
