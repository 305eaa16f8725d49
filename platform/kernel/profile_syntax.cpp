#include "platform/kernel/profile_syntax.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// memchr, as these run on every key and value written and a byte-by-byte loop costs more on values.
bool contains(std::string_view text, char c) { return std::memchr(text.data(), c, text.size()); }

} // namespace

bool IsProfileBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view WithoutProfileBlanks(std::string_view text)
{
    while (!text.empty() && IsProfileBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsProfileBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool ContainsLineBreak(std::string_view text)
{
    // Most values are a few bytes (numbers, short names), where a loop costs less than two calls.
    constexpr std::size_t shortText = 16;
    if (text.size() < shortText)
        return std::any_of(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; });
    return contains(text, '\n') || contains(text, '\r');
}

bool StorableSectionName(std::string_view section) { return !ContainsLineBreak(section) && !contains(section, ']'); }

bool StorableKey(std::string_view key)
{
    if (key.empty() || key.front() == ';' || key.front() == '[')
        return false;
    // One pass: keys are short.
    return std::none_of(key.begin(), key.end(), [](char c) { return c == '=' || c == '\n' || c == '\r'; });
}

bool StorableValue(std::string_view value) { return !ContainsLineBreak(value); }

} // namespace platform
