#include "platform/kernel/profile_entries.h"

#include "platform/kernel/profile_syntax.h"

namespace platform {

void ProfileEntries::add(std::string_view key, std::string_view value)
{
    key = WithoutProfileBlanks(key);
    storable_ = storable_ && StorableKey(key) && StorableValue(value);
    // Each line is laid out with an LF after it, so that in a file of LF breaks the section's
    // lines are laid out again in one copy.
    auto line = text_.join({key, "=", value, "\n"});
    line.remove_suffix(1);
    lines_.push_back(ProfileEntryLine(line, key.size(), 1));
    textSize_ += line.size();
}

} // namespace platform
